/*
 * Hides the settings, then opens the Home tab if the navigator finds one.
 */
#include "screens/settings/SettingsPopupBackToHome.h"

#include "novel/uis/Navigator.h"
#include "screens/settings/SettingsLinks.h"

void SettingsPopupBackToHome::OnBackToHome() {
    _settings.Hide();
    if (auto* home = _navigator.Find<IHomeTab>()) home->OpenHome();
}
