#include "screens/settings/SettingsScreens.h"

// Beside what is made here, the types that its constructors ask for: the registry hands each out by its complete
// type, so these stay though nothing below names them.
#include "device/Device.h"
#include "novel/audio/AudioManager.h"
#include "novel/resources/LocalizationManager.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/StateManager.h"
#include "novel/uis/FontSettings.h"
#include "novel/uis/Navigator.h"
#include "novel/uis/UIManager.h"
#include "screens/settings/GameSettingsUI.h"
#include "screens/settings/GameplaySettingsUI.h"
#include "screens/settings/language/ChooseLanguageUI.h"
#include "screens/settings/mail/AccountDeletionUI.h"
#include "screens/settings/mail/FeedbackPopup.h"
#include "screens/settings/mail/LoadUrl.h"
#include "screens/settings/mail/SupportConfiguration.h"
#include "screens/settings/rating/SendRate.h"
#include "services/foundation/AppLifecycle.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerLinks.h"
#include "services/social/SocialProfilesService.h"

void AddSettingsScreens(novel::UIRegistry& uis) {
    uis.Add<GameSettingsUI>();
    uis.Add<GameplaySettingsUI>();
    uis.Add<ChooseLanguageUI>();
    uis.Add<AccountDeletionUI>();
    uis.Add<FeedbackPopup>();
    uis.Add<SendRate>();
}
