// The referral programme's screen: the player's own code to copy or share with an invitation, a field for another
// player's code, and the programme's milestones along a bar of how many players used the own code. The field also
// takes the debug access code, which starts the debug console for the run instead of being redeemed. Opened from the
// settings, it stands in their place and leads back to them.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QPointer>
#include <QVariantList>

#include "core/Timer.h"
#include "novel/uis/ManagedUI.h"
#include "screens/referral/ReferralProgress.h"
#include "screens/settings/SettingsLinks.h"

class PlayerProfileService;
namespace device {
class Device;
}
namespace novel {
class Navigator;
}
namespace ui {
class DebugConsole;
}

class ReferralScreenUI : public novel::ManagedUI, public IReferralScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString ownerCode READ OwnerCode NOTIFY changed)
    Q_PROPERTY(QString code MEMBER _code NOTIFY codeChanged)
    // Each milestone's diamonds, its referral count and whether the own code has reached it.
    Q_PROPERTY(QVariantList milestones READ Milestones NOTIFY changed)
    Q_PROPERTY(double progress READ Progress NOTIFY changed)
    Q_PROPERTY(QString referralsText READ ReferralsText NOTIFY changed)
    Q_PROPERTY(bool pasteShown MEMBER _pasteShown NOTIFY changed)
    Q_PROPERTY(bool copiedShown MEMBER _copiedShown NOTIFY changed)
    // Seconds for which the field is held down before it offers to paste.
    Q_PROPERTY(double delayLongPress MEMBER delayShowButtonPasteFromBuffer CONSTANT)
public:
    ReferralScreenUI(ReferralCodeAPI& api, const ReferralConfiguration& configuration, PlayerProfileService& profile,
                     device::Device& device, const novel::Navigator& navigator, ui::DebugConsole& console);

    void Start() override;
    void Show() override;
    void ShowInPlaceOf(novel::ManagedUI& opener) override;

    int ReferralBonus() const { return _api.ReferralBonus(); }
    void IssueReward(std::function<void()> onSuccessCallback) { _api.IssueReward(std::move(onSuccessCallback)); }

    Q_INVOKABLE void OnTryAgainClick();
    Q_INVOKABLE void OnCopyButtonClick();
    Q_INVOKABLE void OnShareButtonClick();
    // The field was held down long enough, or took the keys (where a phone's keyboard would show): the paste button
    // shows when the field is empty and the clipboard holds text.
    Q_INVOKABLE void OnLongPress();
    // The phone's keyboard opened or closed: the paste button comes and goes with it, when there is a code to paste.
    Q_INVOKABLE void OnKeyboardVisibleChanged(bool visible);
    Q_INVOKABLE void PasteFromBuffer();
    Q_INVOKABLE void Close();

    // The first word of capitals and digits in the text, which is what a code looks like; empty without one.
    static QString CodeIn(const QString& text);

signals:
    void changed();
    void codeChanged();

private:
    QString OwnerCode() const { return _api.OwnerReferralCode(); }
    QVariantList Milestones() const;
    bool CanPaste() const;
    double Progress() const { return _progress.Value(); }
    int ReferralsCount() const;
    QString ReferralsText() const;
    const QList<ReferralRewardItem>& RewardItems() const;
    void OnReferralDataReceived(const ReferralData& data);
    void OnCodeActivated();
    void Notify(const char* message, const char* title);
    QString InvitationMessage() const;

    ReferralCodeAPI& _api;
    const ReferralConfiguration& _configuration;
    PlayerProfileService& _profile;
    device::Device& _device;
    const novel::Navigator& _navigator;
    ui::DebugConsole& _console;
    ReferralProgress _progress;
    // Shown again when the reader leaves; only while this screen was opened in its place.
    QPointer<novel::ManagedUI> _openedFrom;
    Timer _copiedNotice;
    QString _code;
    bool _pasteShown = false;
    bool _copiedShown = false;
    double delayShowButtonPasteFromBuffer = 0.5;
};
