#include "screens/events/Events.h"

#include "device/Preferences.h"
#include "services/progress/events/EventsService.h"
#include "novel/uis/UIManager.h"
#include "screens/events/EventsPopup.h"

void AddEvents(novel::UIRegistry& uis) {
    uis.Add<EventsPopup>();
}
