/*
 * Turns what the player does in the editor into analytics events. Each function gathers its
 * parameters, reading the diamond balance at that moment where the event carries one. They go out
 * through one small helper, except for tab views, which take the route of the title analytics.
 */
#include "screens/profile/editor/CustomizeEvents.h"

#include "services/analytics/CommonEventsData.h"
#include "services/analytics/MenuSenders.h"
#include "services/player/PlayerState.h"

using namespace CommonEventsData;

namespace CustomizeEvents {

namespace {

// Being a league reward outweighs the price: such an item with a price of 50 is still
// "leaderboard". Otherwise 50 gives "diamonds" and 0 gives "free".
QString AccessType(const PlayerIcon& item) {
    if (item.isLeagueReward) return "leaderboard";
    return item.price > 0 ? "diamonds" : "free";
}

void Send(const QString& eventName, const EventParameters& parameters) {
    AnalyticsManager::Instance().SendEvent(eventName, parameters);
}

}  // namespace

void SendItemTapped(const QString& itemType, const PlayerIcon& item, bool owned) {
    const QString access = AccessType(item);
    EventParameters parameters{
        {BalanceDiamondsProp, PlayerState::DiamondsCount()}, {ItemTypeProp, itemType}, {AccessTypeProp, access}};
    // Only items bought with diamonds carry a cost. For the others the parameter is absent, not 0.
    if (access == "diamonds") parameters.Set(UnlockCostProp, item.price);
    parameters.Set(IsOwnedProp, owned);
    parameters.Set(ItemIdProp, item.id);
    Send(CustomizeItemTappedEvent, parameters);
}

// The balance is read during the call, so a call after the payment would report what is left
// instead of what the player had.
void SendItemUnlock(const QString& itemType, const PlayerIcon& item, bool unlocked) {
    Send(CustomizeItemUnlockEvent, {{BalanceDiamondsProp, PlayerState::DiamondsCount()},
                                    {ItemTypeProp, itemType},
                                    {ItemIdProp, item.id},
                                    {UnlockCostProp, item.price},
                                    {UnlockedProp, unlocked}});
}

void SendSaved(const QStringList& changedFields) {
    QStringList quoted;
    // The fields travel as one text, each in quotes: avatar and name become `"avatar", "name"`. An
    // empty list gives an empty text.
    for (const QString& field : changedFields) quoted << '"' + field + '"';
    Send(CustomizeSavedEvent,
         {{BalanceDiamondsProp, PlayerState::DiamondsCount()}, {ChangedFieldsProp, quoted.join(", ")}});
}

void SendGenderSelected(Gender gender) {
    // The event carries the enum's name in lower case, so renaming a value of `Gender` changes
    // what is reported.
    Send(GenderSelectedEvent, {{GenderProp, EnumName(gender).toLower()}});
}

void SendTabViewed(const QString& from, const QString& to, bool swiped) {
    EventParameters parameters{{TabFromProp, from}};
    // With no page to name, the parameter is left out instead of being sent empty.
    if (!to.isEmpty()) parameters.Set(TabToProp, to);
    parameters.Set(SwipedProp, swiped);
    TitleAnalytics::SendEvent(CustomizeTabViewedEvent, -1, parameters);
}

}  // namespace CustomizeEvents
