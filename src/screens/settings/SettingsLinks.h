// What the settings need from the screens above them. Each is implemented by one of those screens and found through
// the navigator.
#pragma once

namespace novel {
class ManagedUI;
}

// The home scene's navigation bar, whose Home tab the settings lead back to.
struct IHomeTab {
    virtual ~IHomeTab() = default;
    virtual void OpenHome() = 0;
};

// The referral programme's screen, which the settings offer too. It stands in the place of the screen that opened it
// and gives that place back when the reader leaves it.
struct IReferralScreen {
    virtual ~IReferralScreen() = default;
    virtual void ShowInPlaceOf(novel::ManagedUI& opener) = 0;
};
