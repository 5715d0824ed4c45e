/*
 * Adds the one tutorial overlay to the UI registry; its steps are TutorialType values, not
 * separate UIs.
 */
#include "screens/tutorial/Tutorial.h"

#include "novel/state/StateManager.h"
#include "novel/uis/UIManager.h"
#include "screens/tutorial/TutorialUI.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerSession.h"
#include "services/player/Wallet.h"

void AddTutorial(novel::UIRegistry& uis) {
    uis.Add<TutorialUI>();
}
