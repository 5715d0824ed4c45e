// The referral programme on the backend. A player's code is their player id; the backend counts who used it, and
// issues diamonds when the count reaches a milestone. This side fetches the programme once a run, redeems another
// player's code, and credits the issued bonus once the backend has confirmed that it deleted it. A run that ends
// between the delete and the credit's save leaves the claim for the next run, which credits it once the backend shows
// less than was claimed.
#pragma once

#include <QList>
#include <functional>
#include <optional>

#include "core/Flow.h"
#include "core/JsonRecord.h"
#include "core/Task.h"
#include "novel/Service.h"
#include "services/player/BonusClaim.h"

class Wallet;
namespace cloud {
class PlayFabClient;
}

// One milestone of the programme.
struct ReferralRewardItem {
    int ReferralsCount = 0;  // referrals needed
    int RewardAmount = 0;    // diamonds
    JSON_MEMBERS(ReferralsCount, RewardAmount)
    bool operator==(const ReferralRewardItem&) const = default;
};

// What "GetReferralData" answers. "RedeemReferral" answers no result, or one with `errorDetails` when it refuses.
struct ReferralData {
    QList<ReferralRewardItem> ConfigRewards;
    int ReferralsCount = 0;  // players who have used the own code
    int ReferralBonus = 0;   // diamonds issued and not yet credited
    JSON_MEMBERS(ConfigRewards, ReferralsCount, ReferralBonus)
};

// The milestones that the screen shows before the backend's arrive (the backend reads the same file), and the code
// that switches the debug console on instead of being redeemed.
struct ReferralConfiguration {
    static constexpr auto kName = "ReferralConfiguration";

    QList<ReferralRewardItem> ConfigRewards;
    QString debugAccessCode = "quorbelzintavy";
    JSON_MEMBERS(ConfigRewards, debugAccessCode)
};

class ReferralCodeAPI : public novel::Service {
    Q_OBJECT
public:
    static constexpr auto CloudScriptFunction_ReferralData = "GetReferralData";
    static constexpr auto CloudScriptFunction_Redeem = "RedeemReferral";
    static constexpr auto CloudScriptFunction_RewardIssuedSuccessfully = "RewardIssuedSuccessfully";

    ReferralCodeAPI(cloud::PlayFabClient& playFab, Wallet& wallet, ICustomSaves& saves);

    QString OwnerReferralCode() const;
    // None until loaded.
    const std::optional<ReferralData>& Data() const { return _data; }
    int ReferralBonus() const { return _data ? _data->ReferralBonus : 0; }

    // Once a run; a later call while loaded or loading does nothing, and a failed one may be repeated.
    Task<> GetReferralData();
    // An empty text or the own code is refused without a call.
    Task<> RedeemReferralCode(QString strReferralCode);
    // Credits the pending bonus once the backend has deleted it; `onSuccessCallback` runs after the credit. A second
    // call while one is under way does nothing, so a double tap pays once.
    Task<> IssueReward(std::function<void()> onSuccessCallback);

    void SaveGlobalState(novel::StateMap& state) const override;
    void LoadGlobalState(const novel::StateMap& state) override;

signals:
    void ReferralDataReceived(const ReferralData& data);
    void CodeSuccessfullyActivated();
    // The code was refused, here or by the backend.
    void CodeInvalid();
    // The backend could not be reached, so nothing is known about the code.
    void RedeemFailed();

private:
    cloud::PlayFabClient& _playFab;
    std::optional<ReferralData> _data;
    Flow _loading;
    Flow _redeeming;
    Flow _issuing;
    BonusClaim<int> _claim;  // in diamonds
};
