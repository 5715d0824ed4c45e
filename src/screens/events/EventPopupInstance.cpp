/*
 * Passes a template's close press on to its popup; without a living popup the press does nothing.
 */
#include "screens/events/EventPopupInstance.h"

#include "screens/events/EventsPopup.h"

void EventPopupInstance::OnClosePressed() {
    if (_popup) _popup->ClosePressed();
}
