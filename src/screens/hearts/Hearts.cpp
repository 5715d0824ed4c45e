/*
 * Registers the heart hunt's popup and its in-story heart, so that the UI registry knows both.
 */
#include "screens/hearts/Hearts.h"

#include "novel/uis/UIManager.h"
#include "screens/hearts/GameplayHeartHunt.h"
#include "screens/hearts/HeartHuntPopup.h"
#include "services/progress/events/HeartHuntService.h"

void AddHearts(novel::UIRegistry& uis) {
    uis.Add<HeartHuntPopup>();
    uis.Add<GameplayHeartHunt>();
}
