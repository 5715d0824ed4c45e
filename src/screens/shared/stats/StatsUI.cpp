/*
 * Fills the stats popup for a story, shows it and reports it to analytics. Each Initialize empties
 * the list, makes a bar for each stat name, locks the buttons for two seconds by a timer and then
 * calls Show.
 */
#include "screens/shared/stats/StatsUI.h"

#include "screens/shared/stats/StatHolder.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/MenuSenders.h"
#include "services/foundation/StringExtensions.h"

namespace {
constexpr double kLockSeconds = 2;
}

StatsUI::StatsUI(NovelsStatsService& settings)
    : ManagedUI({.layer = novel::UILayer::Popup, .role = novel::StoryRole::HiddenOnLoad, .modal = true}),
      _settings(settings) {}

void StatsUI::Initialize(const Story& story, const EpisodePtr& episode, TitleStartStoryButton* startButton) {
    // Bars fill when they are made, so those of the last time must go even when nothing has changed.
    _stats.clear();
    // Sent while the list is empty, so that the view drops its old bars before the second signal
    // brings the new ones.
    emit filled();
    for (const QString& name : story.allStats) {
        // A name without a setting still gets a bar, made from a default item, so the bars keep
        // the number and order of allStats.
        const StatIncreaseDataItem* setting = _settings.FindByType(name);
        _stats.append(QVariant::fromValue(
            StatHolder::Initialize(_settings, setting ? *setting : StatIncreaseDataItem(), nullptr)));
    }
    _storyTitle = StringExtensions::OptimizedSizeTitle(story.title);
    _startButton = startButton;
    emit filled();
    SetLocked(true);
    _lock.Once(kLockSeconds, [this] { SetLocked(false); });
    Show();

    // The episode serves the events alone; the bars above are made with nullptr, which gives them
    // the popup's form.
    const EventParameters parameters{
        {CommonEventsData::EpisodeNameProp, episode ? StringExtensions::ToAnalyticsName(episode->Title()) : QString()}};
    TitleAnalytics::SendEvent(CommonEventsData::HubpowerPressedEvent, story.id, parameters);
    TitleAnalytics::SendEvent(CommonEventsData::HubpowerShownEvent, story.id, parameters);
}

void StatsUI::SetLocked(bool locked) {
    _locked = locked;
    emit lockedChanged();
}
