/*
 * Turns a Facebook login into a name for the player, and reports the links that open the game to
 * analytics. The link that started the game passes through DeepLinkCallback, which hands it to
 * ReportCampaign to unpack the campaign nested in it; later links go through the signal handler
 * alone. Logins run through LocalAccounts, whose stored token also answers IsLoggedIn, and a
 * successful one is followed by a fetch of the profile.
 */
#include "services/account/FacebookManager.h"

#include <QUrlQuery>

#include "services/account/AdoptPlayerName.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/foundation/Constants.h"

namespace {

// The context is a string that holds JSON text of its own, so it has to be parsed a second time,
// as a Campaign.
struct AppLinkData {
    struct Extras {
        QString context;
        JSON_MEMBERS_AS("deeplink_context", context)
    } extras;
    JSON_MEMBERS(extras)
};

struct Campaign {
    QString promoCode;
    QString id;
    QString groupId;
    QString placement;
    JSON_MEMBERS_AS("promo_code, campaign_id, campaign_group_id, placement", promoCode, id, groupId, placement)
};

}  // namespace

// A link that opens the running game is only reported, under a key of its own: campaigns come with the link that
// started the game.
Task<> FacebookManager::InitializeServiceAsync() {
    connect(&_device.appLinks, &device::AppLinks::OnDeepLinkActivated, this,
            [](const QString& link) { AnalyticsManager::Instance().SendEvent("deeplink_url", {{"deeplink", link}}); });
    DeepLinkCallback(_appLink.url);
    Log::Info(Format("Facebook: OnInitCompleteCalled IsLoggedIn='{0}' IsInitialized='{1}'", IsLoggedIn(), true));
    return {};
}

Task<> FacebookManager::LoginWithFacebook() {
    if (IsLoggedIn()) co_return;
    const auto answer = co_await _accounts.SignInAsync(LocalAccounts::Provider::Facebook);
    if (!answer) co_return Log::Info("User cancelled login");
    Log::Info(answer->userId);
    Log::Info("public_profile");
    // Not awaited: the login's task can end before the profile has arrived, and the name is then
    // adopted later.
    FetchUserDataAsync();
}

Task<> FacebookManager::FetchUserDataAsync() {
    const auto profile = co_await _accounts.RefreshAsync(LocalAccounts::Provider::Facebook);
    if (!profile) co_return Log::Error("Error fetching user data: " + profile.GetError().Report());
    Log::Info(Format("User ID: {0}, Name: {1}", profile->userId, profile->displayName));
    AdoptPlayerName(profile->displayName);
}

void FacebookManager::DeepLinkCallback(const QString& url) {
    // Stands before the check for an empty link, so a debug build sets the key without a link too.
    if (_device.debugBuild) _device.preferences.SetInt(Constants::DezizABTestKey, 1);
    if (url.isEmpty()) return Log::Info("No deep link URL found.");
    AnalyticsManager::Instance().SendEvent("deeplink_url", {{"url", url}});
    try {
        // Malformed JSON in a link is logged and does not stop the service from starting; the
        // event above has been sent by then.
        ReportCampaign(url);
    } catch (const JsonError& error) {
        Log::Error("Error processing campaign parameters: " + error.Message());
    }
}

void FacebookManager::ReportCampaign(const QString& url) {
    // QUrlQuery does not read a plus sign as a space. Replacing it while the text is still encoded
    // keeps real pluses apart: "a+b%2Bc" becomes "a%20b%2Bc" and decodes to "a b+c".
    const QUrlQuery query(QUrl(url).query(QUrl::FullyEncoded).replace('+', "%20"));
    const QString data = query.queryItemValue("al_applink_data", QUrl::FullyDecoded);
    if (data.isEmpty()) return Log::Warning("No al_applink_data found in URL.");
    const QString context = FromJsonText<AppLinkData>(data.toUtf8()).extras.context;
    if (context.isEmpty()) return Log::Warning("No deeplink_context found in al_applink_data.");

    const auto campaign = FromJsonText<Campaign>(context.toUtf8());
    Log::Info("Promo Code: " + campaign.promoCode);
    Log::Info("Campaign ID: " + campaign.id);
    Log::Info("Campaign Group ID: " + campaign.groupId);
    Log::Info("Placement: " + campaign.placement);
    if (campaign.id.isEmpty()) return;

    AnalyticsManager::Instance().SendEvent("campaign_opened", {{"campaign_id", campaign.id},
                                                               {"campaign_group_id", campaign.groupId},
                                                               {"placement", campaign.placement},
                                                               {"full_url", url}});
    if (_configuration.testCampaignIds.contains(campaign.id)) _device.preferences.SetInt(Constants::DezizABTestKey, 1);
}
