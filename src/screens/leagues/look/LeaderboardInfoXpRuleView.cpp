/*
 * Gives one kind of league experience its label, icon and texts. The label and icon follow from
 * the event type fixed at construction, while Initialize takes the amounts from a rule and can run
 * again when the rule or the language changes.
 */
#include "screens/leagues/look/LeaderboardInfoXpRuleView.h"

#include "core/Text.h"
#include "screens/shared/Translate.h"

namespace {

struct RuleLook {
    // The profile's level information names the same actions.
    const char* term;
    const char* icon;
};

// The strings are literals, so the pointers stay valid after the returned copy is gone.
RuleLook LookOf(LeaderboardXpEventType type) {
    switch (type) {
        case LeaderboardXpEventType::EpisodeFinished: return {"Profile/xp_episode", "import_contacts"};
        case LeaderboardXpEventType::EpisodeReplayed: return {"Profile/xp_episode_again", "replay"};
        case LeaderboardXpEventType::NovelFinished: return {"Profile/xp_story", "auto_stories"};
        case LeaderboardXpEventType::NovelReplayed: return {"Profile/xp_story_again", "autorenew"};
        case LeaderboardXpEventType::ArtUnlocked: return {"Profile/xp_card", "collections"};
        case LeaderboardXpEventType::AchievementUnlocked: return {"Profile/xp_achievement", "emoji_events"};
        case LeaderboardXpEventType::ReferralCompleted: return {"Profile/xp_referral", "group_add"};
    }
    // Reached only by a value outside the cases above: a star without a label.
    return {"", "star"};
}

}  // namespace

LeaderboardInfoXpRuleView::LeaderboardInfoXpRuleView(LeaderboardXpEventType eventType, QObject* parent)
    : QObject(parent), _eventType(eventType) {}

void LeaderboardInfoXpRuleView::SetVisible(bool visible) {
    if (_shown == visible) return;
    _shown = visible;
    emit changed();
}

void LeaderboardInfoXpRuleView::Initialize(const LeaderboardXpRule& rule) {
    _experienceText = "+" + ToText(rule.Xp) + " XP";
    // Cleared first, so a refill with a rule without a limit does not keep the old text. A limit
    // of 0 or less means none.
    _weeklyLimitText.clear();
    if (rule.WeeklyLimit > 0) {
        const bool replay = rule.EventType == LeaderboardXpEventType::EpisodeReplayed;
        const QString term = replay ? "Auto/first_replay_of_each_episode_up_to_0_a_week" : "Auto/up_to_0_per_week";
        _weeklyLimitText = Format(Translate(term), rule.WeeklyLimit);
    }
    emit changed();
}

QString LeaderboardInfoXpRuleView::LabelTerm() const {
    return LookOf(_eventType).term;
}

QString LeaderboardInfoXpRuleView::IconName() const {
    return LookOf(_eventType).icon;
}
