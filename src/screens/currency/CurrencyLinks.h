// The screens over which the not-enough popup may open: it names the one it covers in its text and in its events. Each
// is implemented by a screen above this folder and found through the navigator.
#pragma once

struct IInsightsScreen {
    virtual ~IInsightsScreen() = default;
};

struct IEndScreen {
    virtual ~IEndScreen() = default;
};

struct IEpisodeScreen {
    virtual ~IEpisodeScreen() = default;
};
