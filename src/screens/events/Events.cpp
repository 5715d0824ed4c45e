/*
 * Registers the one popup that serves the start sequence and the banners alike.
 */
#include "screens/events/Events.h"

#include "device/Preferences.h"
#include "novel/uis/UIManager.h"
#include "screens/events/EventsPopup.h"
#include "services/progress/events/EventsService.h"

void AddEvents(novel::UIRegistry& uis) {
    uis.Add<EventsPopup>();
}
