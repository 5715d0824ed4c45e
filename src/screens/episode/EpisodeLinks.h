// What the episode screen needs from the screens above it. Each is implemented by one of those screens and found
// through the navigator, which also shows and hides it.
#pragma once

#include <functional>

#include "screens/shared/SharedLinks.h"

class TitleStartStoryButton;

struct IMainMenuUI : IHomeScreen {
    virtual void SelectGenre(Genre genre) = 0;
    virtual void SelectTrope(Trope trope) = 0;
    // Says that the keys are short for the selected story. Unless forced, only on the way back from a story.
    virtual void TryShowNotEnoughPopup(bool force) = 0;
};

// The home scene's navigation bar, which comes back when the episode screen closes.
struct INavigationBar {
    virtual ~INavigationBar() = default;
};

struct IInsightsUI : IInsightsScreen {
    // Shows the insights that are configured for the story.
    virtual void ShowInsightsOf(int storyId) = 0;
    // The episode screen's play button, for this screen to show as well.
    virtual void ProcessStartButton(TitleStartStoryButton* button) = 0;
};

// The popup that offers the referral programme's bonus.
struct IReferralRewardPopup {
    virtual ~IReferralRewardPopup() = default;
    virtual void SetRewardInfo(int referralBonus) = 0;
    // Runs `onGetReward` when the reader presses the get button, until the popup shows again.
    virtual void OnGetReward(std::function<void()> onGetReward) = 0;
};
