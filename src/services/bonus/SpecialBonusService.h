// The bonus of diamonds and keys that the backend may hold for a player. It is asked for once at the start; once the
// player has claimed it, the backend is asked to delete it, and only a confirmed delete credits it, so that a failed
// one leaves the bonus for a later run. A run that ends between the delete and the credit's save leaves the claim in
// the global save, and the next run, finding no bonus on the backend, credits it then.
#pragma once

#include <optional>

#include "core/Flow.h"
#include "novel/Service.h"
#include "services/player/BonusClaim.h"

class PlayFabDataService;
class Wallet;

struct SpecialBonusData {
    int Diamonds = 0;
    int Keys = 0;
    bool IsEmpty() const { return Diamonds <= 0 && Keys <= 0; }
    bool operator==(const SpecialBonusData&) const = default;
};

class SpecialBonusService : public novel::Service {
    Q_OBJECT
public:
    static constexpr auto CloudScript_GetSpecialBonus = "GetSpecialBonus";
    static constexpr auto CloudScript_SpecialBonusIssuedSuccessfully = "SpecialBonusIssuedSuccessfully";

    SpecialBonusService(PlayFabDataService& playFabDataService, Wallet& wallet, ICustomSaves& saves);

    // Asks for the bonus, and ends at once without waiting for the answer.
    Task<> InitializeServiceAsync() override;

    bool IsDataReceived() const { return _isDataReceived; }
    bool IsSpecialBonusReady() const { return _isDataReceived && !SpecialBonus().IsEmpty(); }
    // Empty until the answer arrives, and kept after crediting.
    SpecialBonusData SpecialBonus() const { return _specialBonus.value_or(SpecialBonusData{}); }
    // The player has claimed it: confirm it with the backend, then credit it. Once a run, however often it is called.
    void SpecialBonusReceived();

    void SaveGlobalState(novel::StateMap& state) const override;
    void LoadGlobalState(const novel::StateMap& state) override;

private:
    Task<> FetchAsync();
    Task<> ConfirmAndCreditAsync();
    // Gives the bonus to the wallet.
    void Credit(SpecialBonusData bonus);
    // Runs a script and hands its result to `onSuccess`; both handlers go after the first answer, whichever it is.
    Task<> RunOnce(const char* script, std::function<void(const Json&)> onSuccess);

    PlayFabDataService& _playFabDataService;
    Wallet& _wallet;
    std::optional<SpecialBonusData> _specialBonus;
    bool _isDataReceived = false;
    bool _credited = false;
    Flow _confirming;
    BonusClaim<SpecialBonusData> _claim;
};
