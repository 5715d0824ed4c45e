/*
 * Joins the referral service to the screen's properties and buttons. Start connects the service's
 * signals and asks for the data; when it arrives, the bar is rebuilt and changed makes the
 * properties be read again. Until then the milestones come from the configuration and the count is
 * 0. A code typed or pasted into the field goes out through OnTryAgainClick, and its outcome comes
 * back as a signal that ends in a dialog.
 */
#include "screens/referral/ReferralScreenUI.h"

#include <QRegularExpression>

#include "device/Device.h"
#include "device/Terms.h"
#include "novel/uis/Navigator.h"
#include "screens/shared/ConfirmationUI.h"
#include "screens/shared/Translate.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/ReferralAnalytics.h"
#include "services/progress/profile/PlayerProfileService.h"
#include "ui/debug/DebugConsole.h"

using namespace CommonEventsData;

namespace {

// Fades in over 1 s, and out over 1 s from the 2nd on.
constexpr double kCopiedNoticeSeconds = 2;

}  // namespace

// The bar starts with the configured milestones and a value of 0, which stays until the first data
// comes in.
ReferralScreenUI::ReferralScreenUI(ReferralCodeAPI& api, const ReferralConfiguration& configuration,
                                   PlayerProfileService& profile, device::Device& device,
                                   const novel::Navigator& navigator, ui::DebugConsole& console)
    : ManagedUI({.layer = novel::UILayer::Page, .role = novel::StoryRole::Independent, .modal = true}),
      _api(api),
      _configuration(configuration),
      _profile(profile),
      _device(device),
      _navigator(navigator),
      _console(console),
      _progress(ReferralProgress::LaidOutFor(configuration.ConfigRewards)) {}

void ReferralScreenUI::Start() {
    connect(&_api, &ReferralCodeAPI::CodeSuccessfullyActivated, this, &ReferralScreenUI::OnCodeActivated);
    connect(&_api, &ReferralCodeAPI::CodeInvalid, this,
            [this] { Notify("Auto/invalid_referral_code", "Auto/oops_something_went_wrong"); });
    connect(&_api, &ReferralCodeAPI::RedeemFailed, this,
            [this] { Notify("Auto/referral_no_connection", "Auto/oops_something_went_wrong"); });
    connect(&_api, &ReferralCodeAPI::ReferralDataReceived, this, &ReferralScreenUI::OnReferralDataReceived);
    connect(&_device.terms, &device::Terms::OnLanguageChanged, this, &ReferralScreenUI::changed);
    // Asked only after the connections are made, so that an answer given at once is not missed.
    _api.GetReferralData();
    emit changed();
}

// A fetch that failed at the start is tried again when the screen is opened.
void ReferralScreenUI::Show() {
    _openedFrom = nullptr;
    _pasteShown = false;
    emit changed();
    ManagedUI::Show();
    _api.GetReferralData();
}

void ReferralScreenUI::ShowInPlaceOf(novel::ManagedUI& opener) {
    opener.Hide();
    Show();
    // Set after Show, which clears it; set before, Close would not lead back to the opener.
    _openedFrom = &opener;
}

void ReferralScreenUI::OnReferralDataReceived(const ReferralData& data) {
    // Built anew for each answer, since the received milestones can differ from the configured
    // ones and the table's length follows the last of them.
    _progress = ReferralProgress(ReferralProgress::LaidOutFor(data.ConfigRewards));
    _progress.SetValueReferralsCount(data.ReferralsCount, data.ConfigRewards);
    emit changed();
}

const QList<ReferralRewardItem>& ReferralScreenUI::RewardItems() const {
    return _api.Data() ? _api.Data()->ConfigRewards : _configuration.ConfigRewards;
}

int ReferralScreenUI::ReferralsCount() const {
    return _api.Data() ? _api.Data()->ReferralsCount : 0;
}

QString ReferralScreenUI::ReferralsText() const {
    return Format(Translate("Referral/friends_joined"), ReferralsCount());
}

QVariantList ReferralScreenUI::Milestones() const {
    QVariantList milestones;
    for (const ReferralRewardItem& item : RewardItems()) {
        milestones << QVariantMap{{"amount", item.RewardAmount},
                                  {"count", item.ReferralsCount},
                                  {"reached", ReferralsCount() >= item.ReferralsCount}};
    }
    return milestones;
}

// The debug access code is never sent, so that it stays off the backend and out of its log; the blanks that a
// redemption drops around a code do not make it a code to send.
void ReferralScreenUI::OnTryAgainClick() {
    const QString& debugCode = _configuration.debugAccessCode;
    const QString entered = _code.trimmed();
    // An empty configured code switches the shortcut off; otherwise pressing the button on an
    // empty field would start the console.
    const bool isDebugCode = !debugCode.isEmpty() && entered == debugCode;
    if (!isDebugCode) _api.RedeemReferralCode(entered);
    ReferralAnalytics::SendEvent(RpEnterCodeEvent);
    if (isDebugCode) {
        _console.Start();
        AnalyticsManager::Instance().SendEvent(DebuggerEnabledEvent);
    }
}

void ReferralScreenUI::OnCodeActivated() {
    Notify("Auto/referral_code_activated", "Auto/success");
    // Trimmed and in lower case, so that " AB12 " and "ab12" both give "referral:ab12".
    _profile.ProcessReferredUser("referral:" + _code.trimmed().toLower());
}

// Both arguments are translation terms, not finished text. Without a confirmation dialog to be
// found, nothing is shown.
void ReferralScreenUI::Notify(const char* message, const char* title) {
    if (auto* dialog = _navigator.Find<ConfirmationUI>())
        dialog->NotifyAsync(Translate(message), Translate(title), Translate("Auto/close"));
}

QString ReferralScreenUI::InvitationMessage() const {
    return Format(Translate("Auto/referral_message"), OwnerCode());
}

void ReferralScreenUI::OnCopyButtonClick() {
    _device.clipboard.SetText(InvitationMessage());
    ReferralAnalytics::SendEvent(RpCopyCodeEvent);
    // A press while the notice is up copies and is reported again, but neither restarts nor
    // prolongs the notice.
    if (_copiedNotice.IsRunning()) return;
    _copiedShown = true;
    emit changed();
    _copiedNotice.Once(kCopiedNoticeSeconds, [this] {
        _copiedShown = false;
        emit changed();
    });
}

void ReferralScreenUI::OnShareButtonClick() {
    _device.sharing.ShareText(InvitationMessage(), "Share By ORVEX");
}

bool ReferralScreenUI::CanPaste() const {
    return _code.isEmpty() && !_device.clipboard.Text().isEmpty();
}

void ReferralScreenUI::OnLongPress() {
    _pasteShown = CanPaste();
    emit changed();
}

void ReferralScreenUI::OnKeyboardVisibleChanged(bool visible) {
    _pasteShown = visible && CanPaste();
    emit changed();
}

void ReferralScreenUI::PasteFromBuffer() {
    _pasteShown = false;
    // Clipboard text without a code in it leaves the field empty.
    _code = CodeIn(_device.clipboard.Text());
    emit changed();
    // The field's text has a notify signal of its own, so changed alone would not refresh it.
    emit codeChanged();
}

QString ReferralScreenUI::CodeIn(const QString& text) {
    static const QRegularExpression code(R"(\b[A-Z0-9]{2,}\b)");
    return code.match(text).captured();
}

void ReferralScreenUI::Close() {
    // Taken out before hiding, so the way back is used once. The pointer is null if the opener has
    // been destroyed meanwhile, and then nothing is shown in its place.
    const QPointer<novel::ManagedUI> back = std::exchange(_openedFrom, nullptr);
    Hide();
    ReferralAnalytics::SendEvent(RpBackSettingsEvent);
    if (back) back->Show();
}
