/*
 * Gathers the stories marked for the billboard, waits for the preloaded covers, builds one screen
 * for each story and then starts a timer that swipes through them. A cover update builds all
 * screens again from the same story list, so a screen and its story share one index. The end of a
 * drag starts the timer afresh with a longer first wait.
 */
#include "screens/home/discover/MainMenuAnimatedBillboard.h"

#include "core/Signals.h"
#include "device/Device.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/MenuSenders.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/foundation/Constants.h"
#include "services/player/PlayerState.h"

namespace {

constexpr double kTurnSeconds = 3;
constexpr double kRestAfterDragSeconds = 5;
constexpr int kGenresShown = 3;

QVariantMap Describe(const Story& story, const novel::Picture& cover) {
    QStringList genres;
    for (const Genre genre : story.sorting.genres.mid(0, kGenresShown)) genres << "Genres/" + EnumName(genre);
    return {{"cover", cover.url}, {"title", story.title}, {"genres", genres}, {"isComingSoon", story.isComingSoon}};
}

}  // namespace

Task<> MainMenuAnimatedBillboard::InitializeAsync() {
    // This appends to the list, so initialising twice would show each story twice.
    std::ranges::copy_if(_stories.Configuration().stories, std::back_inserter(_billboardStories),
                         &Story::isActiveOnBillboard);
    co_await WaitUntil(_stories, &StoriesStateService::OnCoversPreloaded,
                       [&stories = _stories] { return stories.CoversPreloaded(); });
    co_await LoadScreensAsync();
    InitAutoSwipe(kTurnSeconds);
}

Task<> MainMenuAnimatedBillboard::UpdateCovers() {
    const bool firstLaunch = device::Current().preferences.GetInt(Constants::LaunchesCount) == 1;
    // During the first launch the covers stay as they are until the onboarding has been closed.
    if (firstLaunch && !PlayerState::Session().OnboardingClosed()) return {};
    return LoadScreensAsync();
}

Task<> MainMenuAnimatedBillboard::LoadScreensAsync() {
    // Held across the awaits until the coroutine ends, so the timer does not swipe while covers
    // are being fetched.
    const auto updating = _updatingCovers.Enter();
    QVariantList screens;
    for (const Story& story : std::as_const(_billboardStories)) {
        screens << Describe(story, co_await _stories.GetCoverAsync(story.billboardCoverAlias));
    }
    // The exchange hands back the old screens for the comparison, so an update that changes
    // nothing sends no signal.
    if (std::exchange(_screens, screens) != screens) emit screensChanged();
}

void MainMenuAnimatedBillboard::InitAutoSwipe(double firstSeconds) {
    if (!SwipeEnabled()) return;
    _autoSwipe.Repeat(firstSeconds, kTurnSeconds, [this] {
        // The conditions are checked at each tick, and a skipped turn is not made up: the next
        // chance comes three seconds later.
        if (!IsEasing() && !_updatingCovers.IsRunning() && _isInSight()) SwipeScreen(ui::Direction::Left);
    });
}

void MainMenuAnimatedBillboard::OnEndDrag(double share) {
    MultiScreenUI::OnEndDrag(share);
    InitAutoSwipe(kRestAfterDragSeconds);
}

void MainMenuAnimatedBillboard::OpenEpisodeScreen() {
    // The story list is filled before its screens exist, so the number of screens tells whether
    // there is something to open.
    if (IsEasing() || ScreensCount() == 0) return;
    const int storyId = _billboardStories[CurrentScreenId()].id;
    emit OnStoryChosen(storyId);
    TitleAnalytics::SendEvent(CommonEventsData::HomeShownStoryEvent, storyId,
                              {{CommonEventsData::FromProp, Constants::PromoBanner}});
}
