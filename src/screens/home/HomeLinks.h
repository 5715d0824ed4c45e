// What the home screens need from the screens that are built on them. Each is found among the managed UIs.
#pragma once

// The gallery, opened and closed as one of the navigation bar's tabs. Its `Show` and `Hide` are the managed UI's.
struct IGalleryTab {
    virtual ~IGalleryTab() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};
