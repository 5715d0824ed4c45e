// A popup that the home screen may offer when it first shows in a run, one at a time, in the order in which the UI
// manager lists the managed UIs. It is a managed UI: the queue shows it and waits until it is hidden again.
#pragma once

struct IDisplayableOnStart {
    virtual ~IDisplayableOnStart() = default;
    // Asked at most once a run, just before the popup would be shown, since the answer may change what is stored.
    virtual bool CanBeShown() = 0;
};
