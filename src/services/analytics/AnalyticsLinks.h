// What analytics needs from the features above it.
#pragma once

#include <QString>
#include <optional>

// Looked up in the engine's registry when it is needed.
struct IPushData {
    virtual ~IPushData() = default;
    // From the first push message of this run that holds the key.
    virtual std::optional<QString> FindPushValue(const QString& key) const = 0;
};

// These are found among the managed UIs, through the navigator. A quit while one of them shows is reported as a quit
// from it.

// The popup that offers currency when a price is beyond the balance.
struct IPurchaseOffer {
    virtual ~IPurchaseOffer() = default;
};

// The game's confirmation dialog.
struct IConfirmationDialog {
    virtual ~IConfirmationDialog() = default;
};

// The player's own profile, which counts as the settings.
struct IProfileScreen {
    virtual ~IProfileScreen() = default;
};

// The settings that a story's pause button opens.
struct IStorySettingsScreen {
    virtual ~IStorySettingsScreen() = default;
};

// The home scene's main page. Leaving the settings while it is on the screen, faded in or not, goes back home.
struct ITitleScreen {
    virtual ~ITitleScreen() = default;
};
