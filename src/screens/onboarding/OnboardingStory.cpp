/*
 * Reports and launches the first episode of a picked story. SetStory has to come first, since
 * LoadStory works on the copy of the story that it keeps. Nothing is sent or launched when the
 * player already has episodes, the story has none, or another launch is under way.
 */
#include "screens/onboarding/OnboardingStory.h"

#include "novel/uis/Navigator.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/OnboardingAnalytics.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/foundation/StringExtensions.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/PlayerLinks.h"
#include "services/player/PlayerSession.h"
#include "services/player/PlayerState.h"

using namespace CommonEventsData;

OnboardingStory::OnboardingStory(PlayerSession& session, novel::Later<StoriesStateService> stories,
                                 novel::Later<EpisodeStarter> starter, novel::Later<novel::Navigator> navigator)
    : _session(session), _stories(std::move(stories)), _starter(std::move(starter)), _navigator(std::move(navigator)) {}

void OnboardingStory::SetStory(int storyId) {
    _story = _stories->Configuration().FindStory(storyId);
    _starter->PrepareLoadingScreenAsync(storyId);
}

Task<> OnboardingStory::LoadStory() {
    // A story without episodes gives a null pointer here, which the next check turns away.
    const EpisodePtr first = _story.episodes.value(0);
    if (PlayerState::TotalEpisodesCount() > 0 || !first || _starter->IsLaunching()) co_return;

    OnboardingAnalytics::SendEvent(SkiphomePlayPressedEvent,
                                   {{StoryNameProp, StringExtensions::ToAnalyticsName(_story.title)},
                                    {EpisodeNameProp, StringExtensions::ToAnalyticsName(first->Title())}});
    if (auto* home = _navigator->Find<IStorySelection>()) home->SetStory(_story.id);
    // The task is held and awaited only further down, so that the session's flag is set while the
    // launch is still running.
    const Task<bool> launch = _starter->StartAsync(_story, first);
    // Only now: every launch ends the cap of the episode before it.
    _session.PushedToNovelFromOnboarding = true;
    if (co_await launch) _stories->ReleaseResourcesWithException(_story.loadingCoverAlias, false);
}
