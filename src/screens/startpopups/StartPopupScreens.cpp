/*
 * Registers the two popup types with the UI registry, the rating one first.
 */
#include "screens/startpopups/StartPopupScreens.h"

#include "device/Device.h"
#include "novel/uis/UIManager.h"
#include "screens/startpopups/NotEnoughStoragePopup.h"
#include "screens/startpopups/RateUsPopup.h"

void AddRateUsAndStoragePopups(novel::UIRegistry& uis) {
    uis.Add<RateUsPopup>();
    uis.Add<NotEnoughStoragePopup>();
}
