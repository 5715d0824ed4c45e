/*
 * Follows what a player collects (art cards, achievements, hearts and zodiac insights) from the
 * event that earns it to the reward. Tests write a configuration into the content before Launch,
 * because the services are then exercised with it, and several launch a second time to show what
 * was kept. Many repeat an event on purpose, since a repeat must neither count nor pay again.
 */
#include "../ServicesTest.h"
#include "novel/script/ScriptPlayer.h"
#include "services/player/GlobalValues.h"
#include "services/player/PlayerState.h"
#include "services/progress/achievements/AchievementsService.h"
#include "services/progress/events/HeartHuntService.h"
#include "services/progress/gallery/GalleryService.h"
#include "services/progress/insights/ZodiacInsightsService.h"

class CollectingTest : public ServicesTest {
protected:
    GalleryService& Gallery() { return game.Get<GalleryService>(); }
    AchievementsService& Achievements() { return game.Get<AchievementsService>(); }

    // The achievements that are unlocked but still wait to be shown, by id. An id leaves this list
    // once it has been paid, so an empty list can also mean that nothing is unlocked.
    QList<int> Unpaid() {
        QList<int> ids;
        for (const Achieve& achieve : Achievements().UnlockedAchievesToShow()) ids << achieve.id;
        return ids;
    }
};

TEST_F(CollectingTest, CardsEarnExperienceAndAchievementsOnceAndTheirDiamondsOutliveARestart) {
    // The first goal counts cards of any story, the second wants all the cards of one story, and
    // the third counts cards of story 10 alone.
    content.Write("Configs/AchievementsConfiguration.json", R"({"achievements": [
        {"id": 1, "type": "UnlockArts", "goal": 2}, {"id": 2, "type": "UnlockAllArtsForNovel"},
        {"id": 3, "type": "UnlockArts", "goal": 2, "specificNovelId": true, "novelId": 10}]})");
    Launch();
    // The same card is shown twice, but counts as one. A second count would reach the goal of 2
    // and unlock the first achievement too early.
    for (int visit = 0; visit < 2; ++visit) {
        emit game.Get<novel::ScriptPlayer>().OnAfterBackground("card_2_1_1");
        game.clock.Advance(1);
    }
    EXPECT_TRUE(Unpaid().isEmpty());
    // The second different card, and the first of story 10. It completes achievements 1 and 2, but
    // brings achievement 3 only to 1 of 2.
    Gallery().UnlockArt(10, 1, 1, false);
    game.clock.Advance(0.2);  // unlocked, and not yet paid by the popup
    // Lets outstanding work finish before the next launch, which has to find the unlocked
    // achievements in what was stored.
    game.clock.Settle();

    Launch();
    EXPECT_EQ(Unpaid(), QList({1, 2}));
    game.clock.Advance(2);
    EXPECT_EQ(Achievements().GetAchieveProgressCortege(3), std::pair(1.f, 2.f));
    // Comes to 60, with two different cards and two achievements behind it. The repeated visit and
    // the second launch add nothing.
    EXPECT_EQ(PlayerState::PlayerTotalExp(), 2 * 10 + 2 * 20);
    EXPECT_EQ(Await(Achievements().GetAchievementPercent(2)), 100);
    EXPECT_EQ(Await(Achievements().GetAchievementPercent(3)), 0);

    EXPECT_TRUE(Gallery().IsRewardReady());
    Gallery().BonusIssued(10, 1);
    EXPECT_FALSE(Gallery().IsRewardReady());
}

TEST_F(CollectingTest, OnlyReleasedStoriesThatPassTheFiltersCountAsCompleted) {
    content.Write("Configs/AchievementsConfiguration.json", R"({"numAchievementsForMainReward": 2, "mainRewardKeys": 5,
        "achievements": [{"id": 1, "type": "CompleteNovel", "goal": 1, "specificGenre": true, "genre": "Horror"},
                         {"id": 2, "type": "CompleteNovel", "goal": 2}, {"id": 3, "type": "OneDayNovel"}]})");
    Launch();
    // The story starts without the Released progress, so the first call must not count. Had it
    // counted, the second call would already have met the goal of 2 and the list below would not
    // be empty. No genre is set either, which keeps the Horror achievement locked throughout.
    Story story{.id = 2};
    Achievements().ProcessCompletedNovel(story);
    story.progress = StoryProgress::Released;
    Achievements().ProcessCompletedNovel(story);
    EXPECT_TRUE(Unpaid().isEmpty());
    // The start date is what the one-day achievement needs. The call after it is also the second
    // that counts, so achievements 2 and 3 unlock together.
    PlayerState::SetNovelStartDate(2);
    Achievements().ProcessCompletedNovel(story);
    EXPECT_EQ(Unpaid(), QList({2, 3}));

    const int keys = PlayerState::KeysCount();
    // Two achievements are enough for the main reward of 5 keys. The second call must pay nothing,
    // or the total would be 10 more.
    Achievements().GetRewardForCollectedAchievements();
    Achievements().GetRewardForCollectedAchievements();
    EXPECT_EQ(PlayerState::KeysCount(), keys + 5);
}

TEST_F(CollectingTest, AFaultyGalleryUnlocksAndShowsNothingByMistake) {
    // Episode 99 has no artItems at all, so the gallery has to cope with an absent list as well as
    // with an episode that is not released.
    content.Write("Configs/GalleryConfiguration.json", R"({"galleryStoryItems": [{"storyId": 2, "episodes": [
        {"episodeId": 1, "artItems": [{"id": 1}]}, {"episodeId": 99}]}]})");
    Launch();
    // An empty background name belongs to no card and must not unlock one.
    emit game.Get<novel::ScriptPlayer>().OnAfterBackground("");
    EXPECT_EQ(Gallery().GetTotalOpenedArtsCount(), 0);
    EXPECT_FALSE(Gallery().IsRewardReady()) << "an unreleased episode has no bonus to claim";
    // A name that leads out of the picture folder gives no picture, and the same holds for
    // achievement sprites below.
    EXPECT_FALSE(Await(Gallery().GetArtAsync("../Interface/diamond")));
    EXPECT_FALSE(Await(Achievements().GetSpriteAsync("../Interface/diamond")));
}

TEST_F(CollectingTest, EachHeartCountsOnceAndEachGoalPaysOnce) {
    content.Write("Configs/HeartHuntConfiguration.json", R"({"eventActive": true,
        "rewards": [{"heartsGoal": 3, "diamondsReward": 10}, {"heartsGoal": 6, "diamondsReward": 25}]})");
    Launch();
    const int diamonds = PlayerState::DiamondsCount();
    // Six calls unlock four different hearts. The goal of 3 is reached once and pays 10 diamonds,
    // and 4 hearts of the next goal of 6 give the text "4/6".
    for (const int heart : {1, 2, 2, 3, 3, 4}) game.Get<HeartHuntService>().UnlockHeart(heart);
    game.clock.Settle();

    Launch();
    const auto& hunt = game.Get<HeartHuntService>();
    EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + 10);
    EXPECT_EQ(hunt.GetHuntProgressText(), "4/6");
    EXPECT_FALSE(hunt.HeartAvailable(4));
    EXPECT_TRUE(hunt.HeartAvailable(5));

    // With no rewards there is no goal to hunt for: a heart that was available a moment ago no
    // longer is, and the progress reads 0 instead of dividing by a missing goal.
    game.Get<HeartHuntConfiguration>().rewards.clear();
    EXPECT_FALSE(hunt.HeartAvailable(5));
    EXPECT_EQ(hunt.GetHuntProgress(), 0);
}

// A screen shows the first placement of its kind whose heart is still to be found.
TEST_F(CollectingTest, AScreenFindsTheFirstOfItsPlacementsThatIsStillToBeFound) {
    // The first two placements share one place, story and episode, so their order in the list
    // decides which heart is offered first. The gallery placements name just a story, and there
    // too the first one wins.
    content.Write("Configs/HeartHuntConfiguration.json", R"({"eventActive": true, "rewards": [{"heartsGoal": 9}],
        "heartPlacements": [{"place": "FinalScreen", "novelId": 2, "episodeId": 1, "heartId": 1},
            {"place": "FinalScreen", "novelId": 2, "episodeId": 1, "heartId": 2},
            {"place": "UnlockArts", "novelId": 2, "episodeId": 2, "heartId": 3},
            {"place": "ArtGallery", "novelId": 5}, {"place": "ArtGallery", "novelId": 6}]})");
    Launch();
    auto& hunt = game.Get<HeartHuntService>();
    const std::tuple<HeartPlaceType, int, int, std::optional<int>> placed[] = {
        {HeartPlaceType::FinalScreen, 2, 1, 1},
        {HeartPlaceType::FinalScreen, 2, 2, std::nullopt},
        {HeartPlaceType::UnlockArts, 2, 2, 3},
        {HeartPlaceType::FinalScreen, 3, 1, std::nullopt}};
    for (const auto& [place, novel, episode, heart] : placed) {
        EXPECT_EQ(hunt.PlacedHeart(place, novel, episode), heart) << EnumName(place).toStdString() << novel << episode;
    }
    EXPECT_EQ(hunt.PlacedStory(HeartPlaceType::ArtGallery), 5);
    EXPECT_EQ(hunt.PlacedStory(HeartPlaceType::RedditCommunityClick), 0);

    // Finding heart 1 uncovers heart 2 at the same place, and finding that leaves nothing there.
    // Switching the event off then hides heart 3 too, though it was never found.
    hunt.UnlockHeart(1);
    EXPECT_EQ(hunt.PlacedHeart(HeartPlaceType::FinalScreen, 2, 1), 2);
    hunt.UnlockHeart(2);
    EXPECT_EQ(hunt.PlacedHeart(HeartPlaceType::FinalScreen, 2, 1), std::nullopt);
    game.Get<HeartHuntConfiguration>().eventActive = false;
    EXPECT_EQ(hunt.PlacedHeart(HeartPlaceType::UnlockArts, 2, 2), std::nullopt);
}

TEST_F(CollectingTest, APredictionFollowsTheHighestStatAndStaysUntilTheStoryRestarts) {
    Launch();
    auto& insights = game.Get<ZodiacInsightsService>();
    // The progress is the sum of both stats over 3, at 1 + 2 = 3 for the first row and 1 + 1 = 2
    // for the second. An equal pair goes to the heart, and text that is no number counts as 0.
    const std::tuple<const char*, const char*, const char*, float> readings[] = {
        {"1", "2", "moon_arrival_head", 1}, {"1", "1", "moon_arrival_heart", 2 / 3.f}, {"abc", "", "balanced", 0}};
    for (const auto& [heart, head, mainPart, progress] : readings) {
        GlobalValues::WriteText("G_Moon_ArrivalHeart", heart);
        GlobalValues::WriteText("G_Moon_ArrivalHead", head);
        EXPECT_FLOAT_EQ(insights.GetInsightProgress(2, 1), progress);
        const QString text = insights.GenerateInsight(2, 1);
        // The second line of the text, at index 1, carries the main part of the prediction.
        EXPECT_EQ(text.section('\n', 1, 1), game.Device().terms.Translate(QString("ZodiacInsights/") + mainPart));

        // Raising the heart stat would change a fresh prediction, so getting the same text shows
        // that the first one was kept. The reset then drops both the prediction and the progress,
        // even with this 9 written before it.
        GlobalValues::WriteText("G_Moon_ArrivalHeart", "9");
        EXPECT_EQ(insights.GenerateInsight(2, 1), text);
        EXPECT_TRUE(insights.IsInsightReady(2, 1));
        insights.TryResetInsightsForNovel(2);
        EXPECT_FALSE(insights.IsInsightReady(2, 1));
        EXPECT_EQ(insights.GetInsightProgress(2, 1), 0);
    }
    EXPECT_EQ(insights.GetInsight(2, 2)->episodeIdToComplete, 3);
    EXPECT_EQ(insights.GetInsightProgress(2, 4), 0);

    game.Device().preferences.SetInt("CheatMenu/TestInsightsEnabled", 1);
    // Counted from 0, the twelve signs end at index 11, so 12 lies just past them.
    game.Device().preferences.SetInt("CheatMenu/SelectedZodiac", 12);
    EXPECT_TRUE(insights.GenerateInsight(2, 1).startsWith("Cancer")) << "an index out of range is no override";
}
