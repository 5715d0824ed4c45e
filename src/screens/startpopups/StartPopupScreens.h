// The start popups that ask for a rating and warn of a nearly full disk.
#pragma once

namespace novel {
class UIRegistry;
}

// After the other start popups: these two are offered last.
void AddRateUsAndStoragePopups(novel::UIRegistry& uis);
