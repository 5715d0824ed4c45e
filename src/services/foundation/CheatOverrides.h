// What testers set in the cheat menu and lower code obeys: device preferences, so that a reader needs only this and
// never the menu. The menu writes them through the same place. The indices are stored as chosen; a reader takes one
// only through `TestIndex`, which checks it against what it indexes.
#pragma once

#include <QString>
#include <optional>

namespace device {
class Preferences;
}

class CheatOverrides {
public:
    static constexpr auto TestInsightsEnabledKey = "CheatMenu/TestInsightsEnabled";
    static constexpr auto SelectedInsightKey = "CheatMenu/SelectedInsight";
    static constexpr auto SelectedZodiacKey = "CheatMenu/SelectedZodiac";
    static constexpr auto SelectedMainPartKey = "CheatMenu/SelectedMainPart";
    static constexpr auto TestRecommendationsEnabledKey = "CheatMenu/TestRecommendationsEnabled";
    static constexpr auto RecommendedNovelKey = "CheatMenu/RecommendedNovel{0}";
    static constexpr auto ResumeLastSessionEnabledKey = "CheatMenu/ResumeLastSessionEnabled";
    static constexpr auto NotificationDeeplinkTestEnabledKey = "NotificationDeeplinkTestEnabled";
    static constexpr auto NotificationDeeplinkOffersTestEnabledKey = "NotificationDeeplinkOffersTestEnabled";
    static constexpr auto FreeKeyTimerKey = "FreeKeyTimer";
    // A slot that no tester has set recommends this story.
    static constexpr int kDefaultRecommendedNovel = 9;
    // Six hours, as outside a debug build.
    static constexpr int kDefaultFreeKeyTimer = 21600;

    explicit CheatOverrides(device::Preferences& preferences) : _preferences(preferences) {}
    // Over the running game's device.
    static CheatOverrides Current();

    // Every insight is ready and composed anew, from the chosen insight, sign and main part.
    bool TestInsightsEnabled() const { return IsOn(TestInsightsEnabledKey, false); }
    void SetTestInsightsEnabled(bool on) { SetOn(TestInsightsEnabledKey, on); }
    // -1 while nothing is chosen.
    int SelectedInsight() const { return Index(SelectedInsightKey); }
    int SelectedZodiac() const { return Index(SelectedZodiacKey); }
    int SelectedMainPart() const { return Index(SelectedMainPartKey); }
    void SetSelectedInsight(int index) { SetIndex(SelectedInsightKey, index); }
    void SetSelectedZodiac(int index) { SetIndex(SelectedZodiacKey, index); }
    void SetSelectedMainPart(int index) { SetIndex(SelectedMainPartKey, index); }
    // The chosen index, while the insight test is on and it is one of `count`.
    std::optional<int> TestIndex(int chosen, qsizetype count) const;

    // Each recommendation slot, counted from 0, holds the story that a tester chose for it.
    bool TestRecommendationsEnabled() const { return IsOn(TestRecommendationsEnabledKey, false); }
    void SetTestRecommendationsEnabled(bool on) { SetOn(TestRecommendationsEnabledKey, on); }
    int GetRecommendedNovel(int slot) const;
    void SelectRecommendedNovel(int slot, int storyId);

    // Off (0), the home screen does not go back into the episode in which the game was left.
    bool ResumeLastSessionEnabled() const;
    void SetResumeLastSessionEnabled(bool on) { SetOn(ResumeLastSessionEnabledKey, on); }
    // In a debug build: a story's reminders come after seconds instead of hours, and the re-engagement one after 30 s.
    bool NotificationDeeplinkTestEnabled() const { return IsOn(NotificationDeeplinkTestEnabledKey, false); }
    void SetNotificationDeeplinkTestEnabled(bool on) { SetOn(NotificationDeeplinkTestEnabledKey, on); }
    bool NotificationDeeplinkOffersTestEnabled() const { return IsOn(NotificationDeeplinkOffersTestEnabledKey, false); }
    void SetNotificationDeeplinkOffersTestEnabled(bool on) { SetOn(NotificationDeeplinkOffersTestEnabledKey, on); }
    // In a debug build: how long the free key's countdown lasts, in seconds.
    int FreeKeyTimer() const;
    void SetFreeKeyTimer(int seconds);

private:
    // A switch is on when it holds exactly 1.
    bool IsOn(const char* key, bool fallback) const;
    void SetOn(const char* key, bool on);
    int Index(const char* key) const;
    void SetIndex(const char* key, int index);

    device::Preferences& _preferences;
};
