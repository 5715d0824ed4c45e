/*
 * Reports the popup's opening and closing to analytics, and builds its reward rows and level count
 * from the profile service's experience configuration.
 */
#include "screens/profile/own/XpDetailsPopup.h"

#include "services/analytics/CommonEventsData.h"
#include "services/analytics/MenuSenders.h"
#include "services/progress/profile/PlayerProfileService.h"

using namespace CommonEventsData;

XpDetailsPopup::XpDetailsPopup(const PlayerProfileService& profile)
    : ManagedUI({.layer = novel::UILayer::Popup, .role = novel::StoryRole::Independent, .modal = true}),
      _profile(profile) {}

void XpDetailsPopup::Show() {
    ManagedUI::Show();
    SettingsAnalytics::SendEvent(LevelInfoShownEvent);
}

void XpDetailsPopup::Close() {
    // Without this check a second Close would send the close event again. Calling Hide directly
    // sends none.
    if (!Visible()) return;
    Hide();
    SettingsAnalytics::SendEvent(LevelInfoCloseEvent);
}

QVariantList XpDetailsPopup::Rewards() const {
    const PlayerProfileConfiguration& configuration = _profile.Configuration();
    QList<std::pair<QString, int>> rewards = {
        {"Profile/xp_story", configuration.expForCompletingAReleasedNovel},
        {"Profile/xp_referral", configuration.expForReferringANewUser},
        {"Profile/xp_episode", configuration.expForFinishingAnEpisode},
        {"Profile/xp_story_again", configuration.expForReplayingANovel},
        {"Profile/xp_episode_again", configuration.expForReplayingAnEpisode},
        {"Profile/xp_achievement", configuration.expForUnlockingAnAchievement},
        {"Profile/xp_card", configuration.expForUnlockingAnArtCard},
    };
    // The sort is stable, so equal points keep the order above: story 100, episode 20 and card 20
    // stay in that order.
    std::ranges::stable_sort(rewards, std::greater(), &std::pair<QString, int>::second);
    QVariantList rows;
    for (const auto& [term, points] : rewards) {
        // A way that earns nothing gets no row, so the list may be shorter than the table above.
        if (points > 0) rows << QVariantMap{{"term", term}, {"points", points}};
    }
    return rows;
}

// The list has an entry for each level, so its length is the highest level: 30 entries give 30.
int XpDetailsPopup::MaxLevel() const {
    return int(_profile.CalculateGlobalExpForEachLevel().size());
}
