#include "screens/settings/SettingsScreens.h"

#include "novel/uis/UIManager.h"
#include "screens/settings/mail/AccountDeletionUI.h"
#include "screens/settings/mail/LoadUrl.h"
#include "screens/settings/mail/SupportConfiguration.h"

void AddSettingsScreens(novel::UIRegistry& uis) {
    uis.Add<AccountDeletionUI>();
}
