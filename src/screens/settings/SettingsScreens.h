// The settings and what they open: the settings screens, the language popup, the mails to support and the account's
// deletion, and the rating popup that a story may ask.
#pragma once

namespace novel {
class UIRegistry;
}

void AddSettingsScreens(novel::UIRegistry& uis);
