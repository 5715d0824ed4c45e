/*
 * Completes the events of the screens around a story and hands them to the analytics manager. The
 * title, settings and final-screen senders compare the event's name with fixed lists to choose
 * what to add, while the gallery and the exit popup add the same values whatever the name. Apart
 * from the gallery, which builds a map of its own, they write into the map they are given, so a
 * caller that passes its own map sees the additions. StoryFinalAnalytics alone keeps something
 * between calls: the screen type and the tests it asks.
 */
#include "services/analytics/MenuSenders.h"

#include "novel/Engine.h"
#include "novel/state/StateManager.h"
#include "novel/uis/Navigator.h"
#include "services/abtests/AbTestsService.h"
#include "services/analytics/AnalyticsLinks.h"
#include "services/analytics/EventValues.h"
#include "services/analytics/FortuneWheelAnalytics.h"
#include "services/player/PlayerState.h"

using namespace CommonEventsData;
using namespace EventValues;

namespace {

// Any, also of a story that the catalogue no longer holds.
bool AnyGameIsSaved() {
    return !novel::Get<novel::StateManager>().GameSlots().isEmpty();
}

// A title screen that is missing or fully transparent counts as being in a story: opacity 0 gives
// "Story", 0.4 gives "Home".
QString BackDirection() {
    const novel::ManagedUI* title = novel::Get<novel::Navigator>().UIOf<ITitleScreen>();
    return title && title->Opacity() > 0 ? "Home" : "Story";
}

}  // namespace

void TitleAnalytics::SendEvent(const QString& eventName, int storyId, EventParameters& parameters) {
    // The wheel's own sender speaks for it, with nothing of the caller's.
    if (IsOneOf(eventName, {FortunewheelShownEvent})) {
        FortuneWheelAnalytics(false).SendEvent(eventName);
        return;
    }
    if (storyId > 0) AddCatalogueStory(parameters, storyId);

    // The first list that holds the name decides and the rest are skipped, so a name belongs in
    // one list only.
    if (IsOneOf(eventName, {HomePlayPressedEvent})) {
        parameters.Set(HomeCtaProp, AnyGameIsSaved() ? "Resume" : "Start");
    } else if (IsOneOf(eventName, {EpisodePlayPressedEvent, EpisodeScreenShownEvent, EpisodeScreenRestartEvent})) {
        parameters.Set(BalanceKeysProp, PlayerState::KeysCount());
    } else if (IsOneOf(eventName, {EpisodeScreenRestartEpisodeEvent, RestartConfirmedEvent})) {
        // A key count that the caller already put in stands: with 5 given and 3 held, 5 goes out.
        // The branch above sets the held count regardless.
        parameters.SetIfAbsent(BalanceKeysProp, PlayerState::KeysCount());
        AddCatalogueEpisode(parameters);
    } else if (IsOneOf(eventName,
                       {AchievementsPressedEvent, DizPlayPressedEvent, LikePlayPressedEvent, CategoryShownEvent,
                        CategoryPressedEvent, CategoryChoiceEvent, DiscoverPressedEvent, HomeMainPressedEvent,
                        HomeAgPressedEvent, HomeRewardsPressedEvent, HubpowerPressedEvent, HubpowerShownEvent,
                        HubpowerCloseEvent, ProfileBackPressedEvent})) {
        SetBalances(parameters);
    } else if (!IsOneOf(eventName, {EpisodeScreenRestartNovelEvent, EpisodeScreenBackEvent, HomeShownStoryEvent,
                                    HomeProfilePressed, TropeCollectionShownEvent})) {
        // Catches every name not listed above, so a new event carries balances unless it joins the
        // list of those that go without.
        AddBalances(parameters);
    }
    AnalyticsManager::Instance().SendEvent(eventName, parameters);
}

void GalleryAnalytics::SendEvent(const QString& eventName, const QString& storyName, const QString& episodeName,
                                 const QString& artsName) {
    EventParameters parameters;
    AddBalances(parameters);
    // Set even when empty, unlike the two names below.
    parameters.Set(StoryNameProp, storyName);
    if (!episodeName.isEmpty()) parameters.Set(EpisodeNameProp, episodeName);
    if (!artsName.isEmpty()) parameters.Set(ArtsNameProp, artsName);
    AnalyticsManager::Instance().SendEvent(eventName, parameters);
}

void SettingsAnalytics::SendEvent(const QString& eventName, EventParameters& parameters) {
    if (IsOneOf(eventName, {ProfileSoundEvent})) {
        // Empty outside a story.
        parameters.Set(StoryNameProp, QString());
        // Runs after the blank name, so that a story name among the played values takes its place;
        // in the other order the blank would wipe it.
        for (const auto& [key, value] : PlayedEpisode()) parameters.Set(key, value);
    } else if (IsOneOf(eventName, {ProfileBackEvent})) {
        parameters.Set(DirectionProp, BackDirection());
    } else if (IsOneOf(eventName,
                       {IconChangePressedEvent, LevelInfoPressedEvent, LevelInfoShownEvent, LevelInfoCloseEvent})) {
        parameters.Set(BalanceKeysProp, PlayerState::KeysCount());
        parameters.Set(BalanceDiamondsProp, PlayerState::DiamondsCount());
    }
    AnalyticsManager::Instance().SendEvent(eventName, parameters);
}

void ExitPopupAnalytics::SendEvent(const QString& eventName, EventParameters& parameters) {
    AddCatalogueStory(parameters);
    AddCatalogueEpisode(parameters);
    AnalyticsManager::Instance().SendEvent(eventName, parameters);
}

void StoryFinalAnalytics::SendEvent(const QString& eventName, EventParameters& parameters) const {
    if (IsOneOf(eventName,
                {FinishedEpisodeScreenShownEvent, FinishedEpisodeScreenRestartEvent, FinishedEpisodeScreenUnlockEvent,
                 NekEpisodeScreenShownEvent, NekEpisodeScreenGetkeysEvent, NekEpisodeScreenCloseEvent})) {
        for (const auto& [key, value] : PlayedStory()) parameters.Set(key, value);
    }
    if (IsOneOf(eventName, {FinishedEpisodeScreenUnlockEvent}))
        parameters.Set(KeysAmountUnlockProp, PlayerState::OpenStoryPrice());
    AddBalances(parameters);
    // Written after the caller's values, so the screen's own type wins over one already in the
    // map. It is empty until SetScreenType has run.
    parameters.Set(FesTypeProp, _screenType);
    parameters.Set(FesTypeTestProp, _tests.GetAbTestValue("final_screen_abtest"));
    AnalyticsManager::Instance().SendEvent(eventName, parameters);
}
