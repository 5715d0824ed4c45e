#include "screens/settings/SettingsScreens.h"

#include "device/Preferences.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/uis/UIManager.h"
#include "screens/settings/mail/AccountDeletionUI.h"
#include "screens/settings/mail/FeedbackPopup.h"
#include "screens/settings/mail/LoadUrl.h"
#include "screens/settings/mail/SupportConfiguration.h"
#include "screens/settings/rating/SendRate.h"
#include "services/player/ICustomSaves.h"

void AddSettingsScreens(novel::UIRegistry& uis) {
    uis.Add<AccountDeletionUI>();
    uis.Add<FeedbackPopup>();
    uis.Add<SendRate>();
}
