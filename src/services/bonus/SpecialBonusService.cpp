/*
 * Fetches the bonus with one cloud script and, once the player claims it, has a second script
 * confirm the claim before the wallet is credited. The claim itself is held by `_claim`, which the
 * global save carries into the next run, where the fetched answer settles it. Both scripts run
 * through RunOnce, which turns the signals of the PlayFab service into a single callback.
 */
#include "services/bonus/SpecialBonusService.h"

#include "core/JsonRecord.h"
#include "core/Log.h"
#include "core/Text.h"
#include "services/account/PlayFabDataService.h"
#include "services/player/Wallet.h"

namespace {

// Anything but an object of two whole amounts, a null among them, is no bonus.
std::optional<SpecialBonusData> ReadBonus(const Json& result) {
    if (!result.is_object()) return std::nullopt;
    const auto amount = [&](const char* name) -> std::optional<int> {
        const auto found = result.find(name);
        if (found == result.end() || !found->is_number_integer()) return std::nullopt;
        // Brings the amount into the range of an int: -5 becomes 0, and 3000000000 becomes
        // 2147483647.
        return static_cast<int>(std::clamp<int64_t>(found->get<int64_t>(), 0, INT32_MAX));
    };
    const auto diamonds = amount("Diamonds");
    const auto keys = amount("Keys");
    if (!diamonds || !keys) return std::nullopt;
    return SpecialBonusData{.Diamonds = *diamonds, .Keys = *keys};
}

constexpr auto kRecordName = "SpecialBonusService";

struct GlobalState {
    int claimedDiamonds = 0;
    int claimedKeys = 0;
    JSON_MEMBERS(claimedDiamonds, claimedKeys)
};

}  // namespace

// `_claim` works through two callbacks: one tells whether the backend still holds the bonus, the
// other pays out. The amounts to pay come as an argument, because a claim from an earlier run is
// paid when the backend no longer has them.
SpecialBonusService::SpecialBonusService(PlayFabDataService& playFabDataService, Wallet& wallet, ICustomSaves& saves)
    : _playFabDataService(playFabDataService),
      _wallet(wallet),
      _claim(saves, "SpecialBonusService",
             {.stillOffered = [this](const SpecialBonusData&) -> std::optional<bool> {
                  // No value means not known yet. While a confirmation runs the delete may already
                  // be done, and `_specialBonus` would not show it.
                  if (!_isDataReceived || _confirming.IsRunning()) return std::nullopt;
                  return !SpecialBonus().IsEmpty();
              },
              .grant = [this](const SpecialBonusData& bonus) { Credit(bonus); }}) {}

Task<> SpecialBonusService::InitializeServiceAsync() {
    FetchAsync();
    return {};
}

Task<> SpecialBonusService::FetchAsync() {
    co_await RunOnce(CloudScript_GetSpecialBonus, [this](const Json& result) {
        _specialBonus = ReadBonus(result);
        _isDataReceived = true;
        // Follows the two assignments because `stillOffered` reads both.
        _claim.Settle();
        const SpecialBonusData bonus = SpecialBonus();
        Log::Info(Format(
            "[SpecialBonusService] SUCCESS! SpecialBonus data has been successfully uploaded: {0}, Diamonds = {1}, "
            "Keys = {2}",
            QString::fromStdString(result.dump()), bonus.Diamonds, bonus.Keys));
    });
}

void SpecialBonusService::SpecialBonusReceived() {
    // The bonus stays readable after crediting, so it takes `_credited` to turn away further
    // claims.
    if (_credited || !IsSpecialBonusReady()) return;
    ConfirmAndCreditAsync();
}

Task<> SpecialBonusService::ConfirmAndCreditAsync() {
    const auto running = _confirming.TryEnter();
    // `running` is held until the coroutine ends, which keeps out a second claim meanwhile. The
    // claim is kept before the delete is requested; the other way round, a run that ended in
    // between would lose the bonus. If it cannot be kept, nothing is sent.
    if (!running || !co_await _claim.KeepAsync(SpecialBonus())) co_return;
    co_await RunOnce(CloudScript_SpecialBonusIssuedSuccessfully, [this](const Json&) {
        if (!_credited) _claim.Credit(SpecialBonus());
    });
}

void SpecialBonusService::Credit(SpecialBonusData bonus) {
    Log::Info(
        Format("[SpecialBonusService] SUCCESS! Reward credited: Diamonds = {0}, Keys = {1}. The issued bonus "
               "has been successfully deleted.",
               bonus.Diamonds, bonus.Keys));
    // Set before the grants, so that a claim made in reaction to the changed wallet is already
    // refused.
    _credited = true;
    _wallet.Grant(CurrencyType::Diamonds, bonus.Diamonds, GrantReason::SpecialBonus);
    _wallet.Grant(CurrencyType::Keys, bonus.Keys, GrantReason::SpecialBonus);
}

void SpecialBonusService::SaveGlobalState(novel::StateMap& state) const {
    const SpecialBonusData claimed = _claim.Claimed().value_or(SpecialBonusData{});
    state.Set(kRecordName, GlobalState{claimed.Diamonds, claimed.Keys});
}

void SpecialBonusService::LoadGlobalState(const novel::StateMap& state) {
    const GlobalState stored = state.Get<GlobalState>(kRecordName).value_or(GlobalState());
    const SpecialBonusData claimed{.Diamonds = stored.claimedDiamonds, .Keys = stored.claimedKeys};
    // Two zeros, from a save without a claim or without the record, mean none. 0 diamonds and 5
    // keys are still a claim, as IsEmpty needs both to be missing.
    _claim.Load(claimed.IsEmpty() ? std::nullopt : std::optional(claimed));
}

Task<> SpecialBonusService::RunOnce(const char* script, std::function<void(const Json&)> onSuccess) {
    // Shared, because the handlers are made before the list is filled and each must be able to
    // drop both connections.
    auto connections = std::make_shared<std::vector<QMetaObject::Connection>>();
    const auto drop = [connections] {
        for (const auto& connection : *connections) QObject::disconnect(connection);
    };
    connections->push_back(connect(&_playFabDataService, &PlayFabDataService::CloudScriptCallSuccess, this,
                                   [drop, onSuccess](const Json& result) {
                                       // Disconnected first, so that a script started by the
                                       // handler does not bring its answer back here.
                                       drop();
                                       onSuccess(result);
                                   }));
    connections->push_back(
        connect(&_playFabDataService, &PlayFabDataService::CloudScriptCallError, this, [drop] { drop(); }));
    co_await _playFabDataService.ExecuteCloudScript(script, nullptr);
    // Offline or without a login no answer comes, and nothing is left listening.
    drop();
}
