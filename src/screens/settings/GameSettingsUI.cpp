/*
 * Presents the settings screen: it fills the version and player id texts, prepares the switches
 * and passes button taps on to other screens, the clipboard or the page loader. FillTexts is the
 * common refresh, run at construction, at every showing and when the terms change. The copy notice
 * runs as a coroutine guarded by a Flow, so that taps cannot overlap it.
 */
#include "screens/settings/GameSettingsUI.h"

#include "core/Clock.h"
#include "device/Clipboard.h"
#include "device/SystemInfo.h"
#include "device/Terms.h"
#include "novel/uis/Navigator.h"
#include "screens/settings/language/ChooseLanguageUI.h"
#include "screens/settings/mail/AccountDeletionUI.h"
#include "screens/settings/mail/LoadUrl.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/EventValues.h"
#include "services/analytics/MenuSenders.h"
#include "services/player/PlayerLinks.h"

using namespace CommonEventsData;

GameSettingsUI::GameSettingsUI(const ChooseLanguageConfiguration& languages, device::Terms& terms,
                               const device::SystemInfo& system, const IPlayerAccount& account,
                               device::IClipboard& clipboard, const novel::Navigator& navigator, LoadUrl& load,
                               novel::AudioManager& audio, novel::StateManager& state, device::Preferences& preferences,
                               const AppLifecycle& lifecycle, ICustomSaves& saves, SocialProfilesService& social)
    : ManagedUI({.layer = novel::UILayer::Screen,
                 .role = novel::StoryRole::Independent,
                 .modal = true,
                 .inputOnceShown = true}),
      _languages(languages),
      _terms(terms),
      _system(system),
      _account(account),
      _clipboard(clipboard),
      _navigator(navigator),
      _load(load),
      _sound(audio, state, this),
      _fps(preferences, lifecycle, this),
      _privateProfile(saves, social, this) {
    // A change of language also refreshes languageName, because FillTexts ends with the changed
    // signal which that property shares.
    connect(&terms, &device::Terms::OnChanged, this, &GameSettingsUI::FillTexts);
    FillTexts();
}

void GameSettingsUI::Show() {
    ManagedUI::Show();
    // Read again at each showing, since the account may have changed while the screen was hidden.
    FillTexts();
    _fps.Init();
    _sound.Init();
    _privateProfile.Init();
}

void GameSettingsUI::FillTexts() {
    // The version code follows the version without a separator, as the store's build number always has.
    _versionText = _terms.LabelValue("Auto/version", Format("{0}{1}", _system.appVersion, _system.versionCode));
    _playerIdText = _terms.LabelValue("Auto/player_id", _account.PlayFabId());
    emit changed();
}

QString GameSettingsUI::LanguageName() const {
    return _languages.NameOf(_terms.Language());
}

void GameSettingsUI::CopyId() {
    // The copy happens before the notice is considered, so a tap during a running notice still
    // reaches the clipboard.
    _clipboard.SetText(_account.PlayFabId());
    ShowCopiedAsync();
}

Task<> GameSettingsUI::ShowCopiedAsync() {
    // Held until the coroutine ends, which takes 3 seconds in all: 2 of hold and 1 of fade. A tap
    // at 2.5 seconds therefore starts no new notice, even though the flag is already false.
    const auto running = _copiedSequence.TryEnter();
    if (!running) co_return;
    _copiedToClipboard = true;
    emit changed();
    co_await DelayReal(kCopiedHoldSeconds);
    _copiedToClipboard = false;
    emit changed();
    // Waits out the fade while still holding the guard; without this, a new notice could start
    // halfway through the old one's disappearance.
    co_await DelayReal(kCopiedFadeSeconds);
}

void GameSettingsUI::ShowLanguagePopup() {
    // The popup is told where it was opened from; if it is not found, the tap is ignored.
    if (auto* popup = _navigator.Find<ChooseLanguageUI>()) popup->Open("settings");
}

void GameSettingsUI::ShowDeleteFlow() {
    _navigator.Show<AccountDeletionUI>();
}

void GameSettingsUI::MailSupport() {
    _load.MailSupport();
}

void GameSettingsUI::OpenPrivacyPolicy() {
    _load.OpenPrivacyPolicy();
}

void GameSettingsUI::OpenTermsOfUse() {
    _load.OpenTermsOfUse();
}

// Only the smooth-animation and sound events gain a status here. It is read at the moment of the
// call, so the view must flip the switch before sending, or the old state is reported.
void GameSettingsUI::SendEvent(const QString& eventName) const {
    EventParameters parameters;
    if (EventValues::IsOneOf(eventName, {ProfileFpsEvent})) parameters.Set(StatusProp, _fps.IsOn());
    if (EventValues::IsOneOf(eventName, {ProfileSoundEvent})) parameters.Set(StatusProp, _sound.IsOn());
    SettingsAnalytics::SendEvent(eventName, parameters);
}
