/*
 * Looks up the chat partner again with every added line and keeps the avatar and name for the top
 * bar. The bar is saved in a record of its own beside the messages, which stay with the base
 * class.
 */
#include "screens/playback/printers/ChatPrinterPanelPhone.h"

#include "novel/actors/stage/CharacterManager.h"
#include "services/foundation/Constants.h"
#include "services/foundation/StringExtensions.h"
#include "services/player/GlobalValues.h"

void ChatPrinterPanelPhone::AddLine(const novel::PrintedLine& line, bool reset) {
    const QString partner = GlobalValues::ReadText(Constants::AvatarTopAuthorId);
    // A partner without an avatar leaves the present picture in place.
    if (const QString avatar = _characters.GetAvatar(partner); !avatar.isEmpty()) _topBar.avatarImage = avatar;
    const QString displayName = _characters.GetDisplayName(partner);
    // Without a display name the id itself serves, with a capital: "anna" shows as "Anna".
    _topBar.characterName = displayName.isEmpty() ? StringExtensions::FirstCharToUpper(partner) : displayName;
    emit topBarChanged();
    ChatPrinterPanel::AddLine(line, reset);
}

void ChatPrinterPanelPhone::SerializeState(novel::StateMap& state) const {
    ChatPrinterPanel::SerializeState(state);
    // The record name starts with this class's own type, so it does not overwrite the messages
    // that the base class has just stored under the same printer id.
    state.Set(RecordName("ChatPrinterPanelPhone"), _topBar);
}

Task<> ChatPrinterPanelPhone::DeserializeState(novel::StateMap state) {
    // A slot saved before the bar first showed someone keeps the bar as it stands.
    const GameState saved = state.Get<GameState>(RecordName("ChatPrinterPanelPhone")).value_or(GameState());
    if (!saved.avatarImage.isEmpty()) _topBar.avatarImage = saved.avatarImage;
    if (!saved.characterName.isEmpty()) _topBar.characterName = saved.characterName;
    emit topBarChanged();
    // The state is moved away here, so the bar has to be read from it first.
    return ChatPrinterPanel::DeserializeState(std::move(state));
}
