// The referral programme's screen and the popup that offers its bonus.
#pragma once

namespace novel {
class UIRegistry;
}

void AddReferral(novel::UIRegistry& uis);
