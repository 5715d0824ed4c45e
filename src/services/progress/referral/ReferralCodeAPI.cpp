#include "services/progress/referral/ReferralCodeAPI.h"

#include "cloud/PlayFabClient.h"
#include "core/Log.h"
#include "services/player/ICustomSaves.h"
#include "services/player/Wallet.h"

namespace {

// A script that ran and failed answers with HTTP 200; anything else never reached the script.
bool IsScriptError(const cloud::Error& error) {
    return error.httpStatus == 200;
}

void LogFailure(const cloud::Error& error) {
    if (IsScriptError(error)) {
        Log::Error(Format("[ReferralCodeAPI] ERROR! {0} -- {1}", error.name, error.message));
        return;
    }
    Log::Error(Format("{0}\n {1}\n {2}\n", Format("[ReferralCodeAPI] HTTP:{0}", error.httpStatus),
                      Format("[ReferralCodeAPI] ERROR:{0} -- {1}", error.code, error.message), error.details));
}

constexpr auto kRecordName = "ReferralCodeAPI";

struct GlobalState {
    int claimedBonus = 0;
    JSON_MEMBERS(claimedBonus)
};

}  // namespace

QString ReferralCodeAPI::OwnerReferralCode() const {
    return _playFab.PlayFabId();
}

Task<> ReferralCodeAPI::GetReferralData() {
    if (_data) co_return;
    const auto running = _loading.TryEnter();
    if (!running) co_return;
    Log::Info("[ReferralCodeAPI] Getting the player " + OwnerReferralCode() + " Referral Data...");
    const auto reply = co_await _playFab.ExecuteCloudScript(CloudScriptFunction_ReferralData, Json());
    if (!reply) {
        LogFailure(reply.GetError());
        co_return;
    }
    try {
        _data = FromJson<ReferralData>(reply.Value());
    } catch (const JsonError& error) {
        Log::Error("[ReferralCodeAPI] " + error.Message());
        co_return;
    }
    Log::Info("[ReferralCodeAPI] SUCCESS! Referral data has been successfully uploaded: " +
              QString::fromStdString(reply->dump()));
    SettleEarlierClaim();
    emit ReferralDataReceived(*_data);
}

Task<> ReferralCodeAPI::RedeemReferralCode(QString strReferralCode) {
    if (strReferralCode.isEmpty() || strReferralCode == OwnerReferralCode()) {
        Log::Info("[ReferralCodeAPI] ReferralCode is incorrect...");
        emit CodeInvalid();
        co_return;
    }
    const auto running = _redeeming.TryEnter();
    if (!running) co_return;
    Log::Info("[ReferralCodeAPI] REDEEMING...");
    const auto reply = co_await _playFab.ExecuteCloudScript(CloudScriptFunction_Redeem,
                                                            {{"referralCode", strReferralCode.toStdString()}});
    if (!reply) {
        LogFailure(reply.GetError());
        if (IsScriptError(reply.GetError())) {
            emit CodeInvalid();
        } else {
            emit RedeemFailed();
        }
        co_return;
    }
    if (reply->is_object() && !reply->value("errorDetails", Json()).is_null()) {
        Log::Info("[ReferralCodeAPI] The code was refused: " + QString::fromStdString(reply->dump()));
        emit CodeInvalid();
        co_return;
    }
    Log::Info("[ReferralCodeAPI] SUCCESS! Referral code has been successfully activated.");
    emit CodeSuccessfullyActivated();
}

Task<> ReferralCodeAPI::IssueReward(std::function<void()> onSuccessCallback) {
    const auto running = _issuing.TryEnter();
    if (!running || ReferralBonus() <= 0) co_return;
    const int bonus = ReferralBonus();
    _claimed = bonus;
    try {
        co_await _saves.SaveGlobalAsync(false);
    } catch (const std::exception& error) {
        // Without the claim on the disk the backend keeps the bonus, for a later run.
        Log::Warning(QString("[ReferralCodeAPI] The claim could not be saved: ") + error.what());
        _claimed = 0;
        co_return;
    }
    Log::Info("[ReferralCodeAPI] Request to delete an issued bonus...");
    const auto reply = co_await _playFab.ExecuteCloudScript(CloudScriptFunction_RewardIssuedSuccessfully, Json());
    if (!reply) {
        LogFailure(reply.GetError());
        co_return;
    }
    Log::Info(Format(
        "[ReferralCodeAPI] SUCCESS! Reward credited: {0} Diamonds. The issued bonus has been successfully deleted.",
        bonus));
    _data->ReferralBonus = 0;
    Credit(bonus);
    if (onSuccessCallback) onSuccessCallback();
}

void ReferralCodeAPI::Credit(int bonus) {
    _wallet.Grant(CurrencyType::Diamonds, bonus, GrantReason::ReferralBonus);
    // In the frame of the grant, so in its global save.
    _claimed = 0;
    _saves.SaveGlobalAsync(true);
}

void ReferralCodeAPI::SaveGlobalState(novel::StateMap& state) const {
    state.Set(kRecordName, GlobalState{_claimed});
}

void ReferralCodeAPI::LoadGlobalState(const novel::StateMap& state) {
    _claimed = state.Get<GlobalState>(kRecordName).value_or(GlobalState()).claimedBonus;
    _stateLoaded = true;
    SettleEarlierClaim();
}

// The backend adds what later milestones issue to what it still holds, so less than was claimed means that it deleted
// the claimed bonus; as much or more means that the delete never reached it, and it offers the bonus again.
void ReferralCodeAPI::SettleEarlierClaim() {
    if (_claimed <= 0 || !_stateLoaded || !_data || _issuing.IsRunning()) return;
    if (ReferralBonus() >= _claimed) {
        _claimed = 0;
        _saves.SaveGlobalAsync(false);
        return;
    }
    Log::Info(
        Format("[ReferralCodeAPI] {0} Diamonds that the backend deleted before the last run ended are credited now.",
               _claimed));
    Credit(_claimed);
}
