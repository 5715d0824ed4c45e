// What the home screens need from the screens above them. Each is implemented by one of those screens and found through
// the navigator, which also shows and hides it.
#pragma once

// The gallery, opened and closed as one of the navigation bar's tabs.
struct IGalleryTab {
    virtual ~IGalleryTab() = default;
};

// The reward menu, opened and closed as one of the navigation bar's tabs.
struct IRewardMenuTab {
    virtual ~IRewardMenuTab() = default;
    // A daily task can be claimed, or an advert watched.
    virtual bool IsRewardReady() = 0;
};

// The player's own profile, opened and closed as one of the navigation bar's tabs.
struct IPlayerProfileUI {
    virtual ~IPlayerProfileUI() = default;
};
