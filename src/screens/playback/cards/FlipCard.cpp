/*
 * Keeps a card's two pictures and its description, and runs the separate control that turns it.
 * ChangeVisual and ChangeDescription show something new and store the choice in the preferences,
 * from which ReapplyRemembered brings it back when the card is made. UpdateControl keeps the
 * control's visibility in step with the card.
 */
#include "screens/playback/cards/FlipCard.h"

#include "core/Content.h"
#include "device/Device.h"
#include "novel/uis/UIManager.h"
#include "services/foundation/Constants.h"
#include "services/player/PlayerState.h"

namespace {

struct Turn {
    bool isRoll = false;
    JSON_MEMBERS(isRoll)
};

}  // namespace

FlipCard::FlipCard(const QString& id, const novel::CharacterMetadata& metadata, device::Preferences& preferences,
                   novel::UIManager& uis)
    : CharacterActor(id, metadata),
      _preferences(preferences),
      _uis(uis),
      _animation(&uis.AddUI(std::make_unique<OnClikAnim>(this))) {
    connect(this, &StageActor::changed, this, &FlipCard::UpdateControl);
    connect(_animation, &OnClikAnim::canClickChanged, this, &FlipCard::UpdateControl);
    // The first face listed is the default; a remembered one then replaces it.
    if (!metadata.Data.isEmpty()) ShowFace(metadata.Data.firstKey());
    ReapplyRemembered();
}

void FlipCard::ReapplyRemembered() {
    // ShowFace and not ChangeVisual, since the name is already stored.
    if (const QString face = _preferences.GetString(FacePreference()); !face.isEmpty()) ShowFace(face);
    // Remembered from another episode, the description may have no text in this one: no mistake of the script's.
    const QString description = _preferences.GetString(Constants::FlipCardDescription);
    const bool known = !description.isEmpty() && device::Current().terms.Has(DescriptionTerm(description));
    // The description is stored under one key for all cards, so only the zodiac card takes it
    // back.
    if (Id() == Constants::ZodiacAlias && known) ChangeDescription(description);
}

QString FlipCard::FacePreference() const {
    if (Id() == Constants::ZodiacAlias) return Constants::ZodiacCardId;
    return Id() == Constants::CriminalCardAlias ? Constants::CriminalCardId : "";
}

void FlipCard::ChangeVisual(const QString& name) {
    ShowFace(name);
    if (!FacePreference().isEmpty()) _preferences.SetString(FacePreference(), name);
}

void FlipCard::ShowFace(const QString& name) {
    // "a, b" gives "a" and "b" once trimmed. A face with one picture, or an unknown name, leaves
    // the missing side an empty string, as value() never reads out of range.
    const QStringList sides = Metadata().Data.value(name).split(',');
    _front = Content::PictureAddress(sides.value(0).trimmed());
    _back = Content::PictureAddress(sides.value(1).trimmed());
    emit faceChanged();
}

// The episode being played, which in a replay is not the one after the last finished.
QString FlipCard::DescriptionTerm(const QString& key) {
    // Key "leo" in part 3 gives "ZodiacDescriptions/leo_episode_3".
    return Format("ZodiacDescriptions/{0}_episode_{1}", key, PlayerState::CurrentLoadedBookPart());
}

void FlipCard::ChangeDescription(const QString& key) {
    _description = device::Current().terms.Translate(DescriptionTerm(key));
    // The key is stored, not the translated text, so that another episode can look up its own.
    _preferences.SetString(Constants::FlipCardDescription, key);
    emit faceChanged();
}

void FlipCard::UpdateControl() {
    // The UI manager is given the control, so the card holds only a QPointer, which turns null
    // once the control is deleted.
    if (!_animation) return;
    const bool wanted = Visible() && _animation->CanClick();
    // Compared first, because the card's `changed` signal can come without any change in
    // visibility.
    if (wanted != _animation->Visible()) _animation->ChangeVisibilityAsync(wanted);
}

void FlipCard::SaveState(novel::StateMap& state, const QString& record) const {
    CharacterActor::SaveState(state, record);
    state.Set(record + "/turn", Turn{_animation->IsRoll()});
}

Task<> FlipCard::LoadStateAsync(novel::StateMap state, QString record) {
    // Done before `state` and `record` are moved away below. A record without a turn loads as not
    // rolled.
    _animation->SetRolled(state.Get<Turn>(record + "/turn").value_or(Turn()).isRoll);
    return CharacterActor::LoadStateAsync(std::move(state), std::move(record));
}

void FlipCard::Dispose() {
    // The control was handed to the UI manager, so it would not go with the card by itself.
    _uis.RemoveUI(_animation);
    CharacterActor::Dispose();
}
