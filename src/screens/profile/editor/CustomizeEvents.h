// What the profile editor tells the analytics. Balances are the player's diamonds at the time of sending.
#pragma once

#include <QStringList>

#include "services/progress/profile/PlayerProfileConfiguration.h"

namespace CustomizeEvents {

// `itemType` is "avatar" or "frame".
void SendItemTapped(const QString& itemType, const PlayerIcon& item, bool owned);
// Before paying: `unlocked` says whether the balance covers the price.
void SendItemUnlock(const QString& itemType, const PlayerIcon& item, bool unlocked);
// The fields among "avatar", "frame" and "name" that the save changed, in that order.
void SendSaved(const QStringList& changedFields);
void SendGenderSelected(Gender gender);
// A page of the editor came into view by a tap on its tab or by a swipe; `to` is empty when no page did.
void SendTabViewed(const QString& from, const QString& to, bool swiped);

}  // namespace CustomizeEvents
