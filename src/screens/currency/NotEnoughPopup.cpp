/*
 * Keeps one request and derives the popup's icon, header and analytics events from it. Showing
 * stores the request, builds the header and reports the event; denying reports the close, answers
 * the requester if it asked for that, and hides. Saving writes only the request, so loading has to
 * build the header again.
 */
#include "screens/currency/NotEnoughPopup.h"

#include <algorithm>

#include "device/Device.h"
#include "novel/uis/Navigator.h"
#include "screens/currency/CurrencyIcon.h"
#include "screens/currency/CurrencyLinks.h"
#include "services/analytics/EventValues.h"
#include "services/foundation/Constants.h"
#include "services/foundation/SceneNames.h"
#include "services/player/Wallet.h"
#include "services/progress/insights/ZodiacInsightsService.h"

using namespace CommonEventsData;

namespace {

const QString kRecord = "NotEnoughPopup.GameState";

struct GameState {
    NotEnoughPopupData PopupData;
    JSON_MEMBERS(PopupData)
};

}  // namespace

QString NotEnoughPopup::Icon() const {
    return CurrencyIcon(ShortCurrency());
}

void NotEnoughPopup::Show(const NotEnoughPopupData& data) {
    // Stored first, because the header and the event below both read it.
    _popupData = data;
    SetPopupText();
    Show();
    SendEvent(NedShownEvent, NekShownEvent);
}

void NotEnoughPopup::OnDenyButtonClick() {
    // Sent before hiding, because a listener to `OnChoiceBuy` may change the screens or the
    // request that the event describes.
    SendEvent(NedCloseEvent, NekCloseEvent);
    HidePopup(false);
}

void NotEnoughPopup::HidePopup(bool isChoiceBought) {
    if (_popupData.AutoTrySpend) emit OnChoiceBuy(isChoiceBought);
    Hide();
}

void NotEnoughPopup::SerializeState(novel::StateMap& state) const {
    state.Set(kRecord, GameState{_popupData});
}

Task<> NotEnoughPopup::DeserializeState(novel::StateMap state) {
    const auto saved = state.Get<GameState>(kRecord);
    // Without a record the current request and header stay as they are.
    if (!saved) co_return;
    _popupData = saved->PopupData;
    SetPopupText();
}

CurrencyType NotEnoughPopup::ShortCurrency() const {
    return _popupData.TypeToBuy == CurrencyType::None ? CurrencyType::Keys : _popupData.TypeToBuy;
}

QString NotEnoughPopup::Origin() const {
    // The first match wins, so the order matters: an insights screen showing during the game scene
    // reports insights, not gameplay.
    if (_navigator.IsShowing<IInsightsScreen>()) return Constants::Insights;
    if (_navigator.IsShowing<IEndScreen>()) return Constants::FinalStory;
    if (IsSceneActive(SceneNames::Game)) return Constants::Gameplay;
    return _navigator.IsShowing<IEpisodeScreen>() ? Constants::EpisodeScreen : "";
}

QString NotEnoughPopup::MessageTerm(CurrencyType currency) const {
    if (currency == CurrencyType::Keys) return "Currency/need_for_episode";
    // Diamonds are the one currency whose message depends on the screen below.
    const bool forInsight = currency == CurrencyType::Diamonds && _navigator.IsShowing<IInsightsScreen>();
    return forInsight ? "Currency/need_for_insight" : "Currency/need_for_choice";
}

void NotEnoughPopup::SetPopupText() {
    const CurrencyType currency = ShortCurrency();
    // The popup opens only when something is missing; a price reported below the balance still asks for one.
    const int missing = std::max(1, _popupData.CostAmount - _wallet.Balance(currency));
    const QString icon = Format("<sprite name=\"{0}\">", CurrencyIconPath(currency));
    // The message receives the icon as {0}, the missing amount as {1} and a line break as {2}. A
    // price of 30 against a balance of 12 gives 18; a price of 5 gives 1.
    _header = Format(device::Current().terms.Translate(MessageTerm(currency)), icon, missing, "\n");
    emit changed();
}

void NotEnoughPopup::SendEvent(const char* diamondsEvent, const char* keysEvent) const {
    EventParameters parameters;
    EventValues::AddBalances(parameters);
    // With no insight the property is left out of the event.
    if (const ZodiacInsight* insight = _insights.GetInsight()) {
        parameters.Set(InsightStageProp, insight->PredictionTitle());
    }
    parameters.Set(FromProp, Origin());
    if (!_popupData.episodeTitle.isEmpty()) parameters.Set(EpisodeNameProp, _popupData.episodeTitle);
    if (!_popupData.novelTitle.isEmpty()) parameters.Set(StoryNameProp, _popupData.novelTitle);
    // A request that names no currency counts as keys here, as it does in `ShortCurrency`.
    const bool forDiamonds = _popupData.TypeToBuy == CurrencyType::Diamonds;
    AnalyticsManager::Instance().SendEvent(forDiamonds ? diamondsEvent : keysEvent, parameters);
}
