// What the player's state and the starting of episodes need from the features above them. Most are looked up when
// they are needed, and skipped when the game has none.
#pragma once

#include <QString>

#include "core/Task.h"

// These are found in the engine's registry.

// The wallet's constructor takes this one: every game has it.
struct ICurrencyReporter {
    virtual ~ICurrencyReporter() = default;
    virtual void UpdateCurrencyProps() = 0;
};

struct ILoadingTimer {
    virtual ~ILoadingTimer() = default;
    virtual void StartTimer(const QString& loadingName) = 0;
    virtual void StopTimer() = 0;
};

struct IGlobalSaveUploader {
    virtual ~IGlobalSaveUploader() = default;
    // Starts the upload of the global save as it was last written.
    virtual void SaveData() = 0;
};

struct IPlayerAccount {
    virtual ~IPlayerAccount() = default;
    // Empty before a login.
    virtual QString PlayFabId() const = 0;
};

struct IStoryOpenCounter {
    virtual ~IStoryOpenCounter() = default;
    virtual Task<> IncrementTopChartsNovel(int novelId) = 0;
};

struct IRetentionReminders {
    virtual ~IRetentionReminders() = default;
    virtual void ScheduleNovelRetention(int novelId) = 0;
};

struct IInsightsReset {
    virtual ~IInsightsReset() = default;
    virtual void TryResetInsightsForNovel(int novelId) = 0;
};

// These are found among the managed UIs, through the navigator.

struct ILoadingPanel {
    virtual ~ILoadingPanel() = default;
    virtual Task<> TrySetBackground(int storyId) = 0;
    virtual void TrySetTips() = 0;
};

struct IStorySelection {
    virtual ~IStorySelection() = default;
    virtual void SetStory(int storyId) = 0;
};

// The bar over a story. It shows and hides with the story's input, and the end screen hides it.
struct IStoryHeader {
    virtual ~IStoryHeader() = default;
};
