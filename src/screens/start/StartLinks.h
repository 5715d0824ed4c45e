// What the start screen needs from the features above it. Found in the engine's registry; skipped when the game has
// none.
#pragma once

// What a new reader meets on the first launch, over the start screen and then over home while the engine starts.
struct IFirstLaunchIntro {
    virtual ~IFirstLaunchIntro() = default;
    // Once, at the first launch; it closes itself.
    virtual void Show() = 0;
};
