/*
 * Turns an avatar id and a frame id into picture urls, by finding each alias in the profile
 * configuration and fetching its sprite. Each LoadAsync renews the one shared request, so an older
 * load that finishes late leaves the fields alone.
 */
#include "screens/shared/portrait/PlayerPortrait.h"

#include "services/progress/profile/PlayerProfileService.h"

namespace {

QString AliasOf(const QList<PlayerIcon>& icons, int id) {
    const auto found = std::ranges::find(icons, id, &PlayerIcon::id);
    return found == icons.end() ? QString() : found->iconAlias;
}

// An id that is listed with an empty alias falls back to 0 too, since AliasOf gives an empty
// string in both cases.
int PictureOrFirst(const QList<PlayerIcon>& icons, int id) {
    return AliasOf(icons, id).isEmpty() ? 0 : id;
}

}  // namespace

Task<> PlayerPortrait::LoadAsync(int avatarId, int frameId) {
    const auto request = _request.Renew();
    _loading = true;
    emit changed();
    const QString frame = co_await LoadSpriteAsync(AliasOf(_profile.Configuration().frames, frameId));
    // The newer load has set loading and will clear it, so a cancelled one leaves without touching
    // it.
    if (request.IsCancelled()) co_return;
    const QString avatar = co_await LoadSpriteAsync(AliasOf(_profile.Configuration().icons, avatarId));
    if (request.IsCancelled()) co_return;
    _frame = frame;
    _avatar = avatar;
    _loading = false;
    emit changed();
}

Task<QString> PlayerPortrait::LoadSpriteAsync(QString alias) {
    if (alias.isEmpty()) co_return QString();
    co_return (co_await _profile.GetSpriteAsync(alias)).url;
}

Task<> PlayerPortrait::LoadOrFirstAsync(int avatarId, int frameId) {
    const PlayerProfileConfiguration& looks = _profile.Configuration();
    return LoadAsync(PictureOrFirst(looks.icons, avatarId), PictureOrFirst(looks.frames, frameId));
}
