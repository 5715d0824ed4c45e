// What the settings need from the screens above them. Each is implemented by one of those screens and found through
// the navigator.
#pragma once

// The home scene's navigation bar, whose Home tab the settings lead back to.
struct IHomeTab {
    virtual ~IHomeTab() = default;
    virtual void OpenHome() = 0;
};
