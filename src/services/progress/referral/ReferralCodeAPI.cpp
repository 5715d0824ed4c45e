/*
 * Fetches the player's referral data, redeems another player's code and turns the issued bonus
 * into diamonds. Paying out spans the backend and the wallet, so the bonus is first noted as a
 * claim, then deleted at the backend, and credited only after that. A claim left open by an
 * interruption is saved with the global state, and is settled once fresh referral data shows what
 * the backend still holds. Loading, redeeming and issuing each let one call run at a time.
 */
#include "services/progress/referral/ReferralCodeAPI.h"

#include "cloud/PlayFabClient.h"
#include "core/Log.h"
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

// Here 0 stands for no open claim.
struct GlobalState {
    int claimedBonus = 0;
    JSON_MEMBERS(claimedBonus)
};

}  // namespace

ReferralCodeAPI::ReferralCodeAPI(cloud::PlayFabClient& playFab, Wallet& wallet, ICustomSaves& saves)
    : _playFab(playFab),
      _claim(saves, "ReferralCodeAPI",
             {// The backend adds what later milestones issue to what it still holds, so less than was claimed means
              // that it deleted the claimed bonus, and as much or more that the delete never reached it.
              .stillOffered = [this](const int& claimed) -> std::optional<bool> {
                  // No verdict is possible without data, or while IssueReward is running, when the
                  // deletion may be under way and the number held here out of date.
                  if (!_data || _issuing.IsRunning()) return std::nullopt;
                  // With 50 claimed and 20 issued since, the backend holds 20 if the deletion went
                  // through and 70 if it did not.
                  return ReferralBonus() >= claimed;
              },
              .grant =
                  [wallet = &wallet](const int& bonus) {
                      wallet->Grant(CurrencyType::Diamonds, bonus, GrantReason::ReferralBonus);
                  }}) {}

QString ReferralCodeAPI::OwnerReferralCode() const {
    return _playFab.PlayFabId();
}

Task<> ReferralCodeAPI::GetReferralData() {
    // Data is fetched once and then kept. A failed attempt leaves it empty, so the next call tries
    // again.
    if (_data) co_return;
    const auto running = _loading.TryEnter();
    // A second call returns at once without waiting for the first, so the end of this task does
    // not mean that data is there; ReferralDataReceived does.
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
    // This must follow the assignment of the data, without which the claim gets no verdict.
    _claim.Settle();
    emit ReferralDataReceived(*_data);
}

Task<> ReferralCodeAPI::RedeemReferralCode(QString strReferralCode) {
    // An empty code and the player's own are refused without asking the backend.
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
        // A script that ran and failed has judged the code. Any other failure says nothing about
        // it, so the player hears of a failed attempt and not of a bad code.
        if (IsScriptError(reply.GetError())) {
            emit CodeInvalid();
        } else {
            emit RedeemFailed();
        }
        co_return;
    }
    // The script can also refuse in a successful reply. A missing or null errorDetails means
    // acceptance, and the object check comes first because value() throws on other kinds of JSON.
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
    // Read once before the waits, so the same amount is claimed, logged and credited.
    const int bonus = ReferralBonus();
    // The claim has to be kept before the deletion is requested. If the game closed in between
    // without it, the bonus could be gone from the backend with no trace of what is owed.
    if (!co_await _claim.KeepAsync(bonus)) co_return;
    Log::Info("[ReferralCodeAPI] Request to delete an issued bonus...");
    const auto reply = co_await _playFab.ExecuteCloudScript(CloudScriptFunction_RewardIssuedSuccessfully, Json());
    if (!reply) {
        LogFailure(reply.GetError());
        // The deletion may still have happened, so nothing is credited here and the claim is left
        // open.
        co_return;
    }
    Log::Info(Format(
        "[ReferralCodeAPI] SUCCESS! Reward credited: {0} Diamonds. The issued bonus has been successfully deleted.",
        bonus));
    // Cleared before the callback runs, so a screen that refreshes there no longer sees the bonus
    // on offer.
    _data->ReferralBonus = 0;
    _claim.Credit(bonus);
    if (onSuccessCallback) onSuccessCallback();
}

void ReferralCodeAPI::SaveGlobalState(novel::StateMap& state) const {
    state.Set(kRecordName, GlobalState{_claim.Claimed().value_or(0)});
}

void ReferralCodeAPI::LoadGlobalState(const novel::StateMap& state) {
    const int claimed = state.Get<GlobalState>(kRecordName).value_or(GlobalState()).claimedBonus;
    // A missing record, a 0 and a negative number all load as no claim; 50 loads as an open claim
    // of 50.
    _claim.Load(claimed > 0 ? std::optional(claimed) : std::nullopt);
}
