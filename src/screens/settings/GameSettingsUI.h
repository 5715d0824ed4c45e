// The settings screen that the profile opens: the sound, smooth-animation and private-profile switches, the language,
// the referral programme, help and the legal pages, the version and the player's id with a copy button, and the
// deletion of the account. The id is written afresh at every showing and every change of language, so that it follows a
// sign-in into another account.
#pragma once

#include "core/Flow.h"
#include "novel/uis/ManagedUI.h"
#include "screens/settings/GameSettingsReferralButton.h"
#include "screens/settings/SettingsPopupBackToHome.h"
#include "screens/settings/controls/FpsControl.h"
#include "screens/settings/controls/PrivateProfileControl.h"
#include "screens/settings/controls/SoundControl.h"

struct ChooseLanguageConfiguration;
struct IPlayerAccount;
class LoadUrl;
namespace device {
class IClipboard;
struct SystemInfo;
class Terms;
}  // namespace device

class GameSettingsUI : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(QString versionText MEMBER _versionText NOTIFY changed)
    Q_PROPERTY(QString playerIdText MEMBER _playerIdText NOTIFY changed)
    // The notice that the id was copied fades in while this holds, and out once it is over.
    Q_PROPERTY(bool copiedToClipboard MEMBER _copiedToClipboard NOTIFY changed)
    Q_PROPERTY(QString languageName READ LanguageName NOTIFY changed)
    Q_PROPERTY(SettingsToggle* sound READ Sound CONSTANT)
    Q_PROPERTY(SettingsToggle* fps READ Fps CONSTANT)
    Q_PROPERTY(SettingsToggle* privateProfile READ PrivateProfile CONSTANT)
    Q_PROPERTY(SettingsPopupBackToHome* backToHome READ BackToHome CONSTANT)
    Q_PROPERTY(GameSettingsReferralButton* referral READ Referral CONSTANT)
public:
    // The notice fades in at once and out this long after, each fade taking a second.
    static constexpr double kCopiedHoldSeconds = 2;
    static constexpr double kCopiedFadeSeconds = 1;

    GameSettingsUI(const ChooseLanguageConfiguration& languages, device::Terms& terms, const device::SystemInfo& system,
                   const IPlayerAccount& account, device::IClipboard& clipboard, const novel::Navigator& navigator,
                   LoadUrl& load, novel::AudioManager& audio, novel::StateManager& state,
                   device::Preferences& preferences, const AppLifecycle& lifecycle, ICustomSaves& saves,
                   SocialProfilesService& social);

    void Show() override;

    SettingsToggle* Sound() { return &_sound; }
    SettingsToggle* Fps() { return &_fps; }
    SettingsToggle* PrivateProfile() { return &_privateProfile; }
    SettingsPopupBackToHome* BackToHome() { return &_backToHome; }
    GameSettingsReferralButton* Referral() { return &_referral; }

    // Copies again at every tap; a notice still under way is left to run.
    Q_INVOKABLE void CopyId();
    Q_INVOKABLE void ShowLanguagePopup();
    Q_INVOKABLE void ShowDeleteFlow();
    Q_INVOKABLE void MailSupport();
    Q_INVOKABLE void OpenPrivacyPolicy();
    Q_INVOKABLE void OpenTermsOfUse();
    // The buttons' events. The switches' carry their new state.
    Q_INVOKABLE void SendEvent(const QString& eventName) const;

signals:
    void changed();

private:
    QString LanguageName() const;
    void FillTexts();
    Task<> ShowCopiedAsync();

    const ChooseLanguageConfiguration& _languages;
    device::Terms& _terms;
    const device::SystemInfo& _system;
    const IPlayerAccount& _account;
    device::IClipboard& _clipboard;
    const novel::Navigator& _navigator;
    LoadUrl& _load;
    SoundControl _sound;
    FpsControl _fps;
    PrivateProfileControl _privateProfile;
    SettingsPopupBackToHome _backToHome{_navigator, *this};
    GameSettingsReferralButton _referral{_navigator, *this};
    Flow _copiedSequence;
    QString _versionText;
    QString _playerIdText;
    bool _copiedToClipboard = false;
};
