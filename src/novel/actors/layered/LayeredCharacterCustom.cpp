/*
 * Runs the composition changes of one character as a chain and hands on the pictures that result.
 * A ComposeAsync waits for the one before it, then applies its text to _behaviour. Until it ends,
 * its text stays in _waiting, from which Appearance adds it to the present look.
 */
#include "novel/actors/layered/LayeredCharacterCustom.h"

#include "core/Clock.h"
#include "core/Files.h"
#include "core/Flow.h"

namespace novel {
namespace {

LayerTemplate ReadTemplate(const Content& content, const QString& folder) {
    const QString path = content.Find(folder, {"json"});
    if (path.isEmpty()) throw Error(Format("there is no layer template '{0}'", folder));
    return LayerTemplate::Parse(ReadFile(path).value_or(""), folder);
}

}  // namespace

LayeredCharacterCustom::LayeredCharacterCustom(const QString& id, const CharacterMetadata& metadata, Content& content,
                                               BigPrefabService& bigPrefabService)
    : CharacterActor(id, metadata), _behaviour(id, ReadTemplate(content, metadata.FolderOf(id)), bigPrefabService) {
    ChangePicturesAsync(_behaviour.Pictures(), 0);
}

QString LayeredCharacterCustom::Appearance() const {
    QString appearance = _behaviour.Composition();
    for (const QString& composition : _waiting) appearance += ',' + composition.trimmed();
    return appearance;
}

Task<> LayeredCharacterCustom::ChangeAppearanceAsync(QString appearance, double seconds) {
    _lastComposition = ComposeAsync(appearance, seconds, _lastComposition);
    co_await _lastComposition;
    // This delay is outside _lastComposition, so the next change does not wait for it.
    if (seconds > 0) co_await Delay(seconds);
}

Task<> LayeredCharacterCustom::ComposeAsync(QString composition, double seconds, Task<> earlier) {
    const auto token = _changes.Token();
    // Iterators of a list stay valid while other entries come and go, so this one can still be
    // erased at the end.
    const auto entry = _waiting.insert(_waiting.end(), composition);
    // Runs on success, failure and cancellation alike: the text leaves _waiting in any case, but a
    // cancelled change shows no pictures.
    const Finally show(this, [&] {
        _waiting.erase(entry);
        if (!token.IsCancelled()) ChangePicturesAsync(_behaviour.Pictures(), seconds);
    });
    co_await WithCancellation(EndOf(earlier), token);
    token.ThrowIfCancelled();
    co_await _behaviour.ApplyComposition(composition, token);
}

Task<> LayeredCharacterCustom::RestoreAppearanceAsync(QString appearance) {
    _changes.Renew();
    return ChangeAppearanceAsync(std::move(appearance), 0);
}

}  // namespace novel
