/*
 * Adds LoadUrl to the engine without arguments, so the references its constructor takes have to
 * come from the engine.
 */
#include "screens/settings/mail/MailLinks.h"

#include "device/Browser.h"
#include "novel/Engine.h"
#include "screens/settings/mail/LoadUrl.h"
#include "screens/settings/mail/SupportConfiguration.h"
#include "screens/start/StartUI_Load.h"
#include "screens/startpopups/RateUsPopup.h"
#include "services/player/PlayerLinks.h"

void AddMailLinks(novel::Engine& engine) {
    engine.Add<LoadUrl>();
}
