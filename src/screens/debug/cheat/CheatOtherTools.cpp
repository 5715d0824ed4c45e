/*
 * Runs one-off tools on the player profile and on popups that the navigator is asked for at each
 * call. A popup tool that finds no popup ends without a signal, so the menu is not asked to leave;
 * otherwise GameWanted is emitted.
 */
#include "screens/debug/cheat/CheatOtherTools.h"

#include "novel/uis/Navigator.h"
#include "screens/currency/INotEnoughPopup.h"
#include "screens/hearts/HeartHuntPopup.h"
#include "services/progress/profile/PlayerProfileService.h"

CheatOtherTools::CheatOtherTools(const novel::Navigator& navigator, PlayerProfileService& profile)
    : _navigator(navigator), _profile(profile) {}

void CheatOtherTools::PlusHeart() {
    auto* popup = _navigator.Find<HeartHuntPopup>();
    if (!popup) return;
    popup->GrantHeart();
    emit GameWanted();
}

void CheatOtherTools::ResetAllHearts() {
    auto* popup = _navigator.Find<HeartHuntPopup>();
    if (!popup) return;
    popup->ResetAll();
    emit GameWanted();
}

// Opens nothing beneath the menu, so GameWanted is not emitted.
void CheatOtherTools::ResetTutors() {
    _profile.ResetTutors();
}

void CheatOtherTools::ShowNotEnough(CurrencyType currency) {
    auto* popup = _navigator.Find<INotEnoughPopup>();
    if (!popup) return;
    // Sent before the popup opens, while the heart tools send it after their work.
    emit GameWanted();
    popup->Show({.CostType = currency,
                 .CostAmount = 1,
                 .TypeToBuy = currency,
                 .AmountToBuy = 1,
                 .AutoTrySpend = false,
                 .episodeTitle = "title",
                 .novelTitle = "title"});
}
