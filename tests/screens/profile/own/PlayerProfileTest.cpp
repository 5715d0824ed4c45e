/*
 * Checks what the own profile screen shows: completion totals, the level bar, name and status, the
 * nearest achievements and the social counters, besides the events its buttons send. The first
 * tests write configuration before Launch, set PlayerState by hand, show the screen and read its
 * properties. The social tests work on requests that finish as the clock advances, and watch the
 * loading property to know when the answers are in. Time matters there: an answer, a follow and a
 * second request may overlap, and the checks fix which of them wins.
 */
#include "../../../services/ServicesTest.h"
#include "../PublicProfileLevel.h"
#include "screens/achievements/PlayerProfileAchievementsUI.h"
#include "screens/profile/own/PlayerProfileUI.h"
#include "screens/profile/own/XpDetailsPopup.h"
#include "services/account/PlayFabService.h"
#include "services/analytics/AnalyticsStartup.h"
#include "services/player/PlayerState.h"
#include "services/progress/achievements/AchievementsService.h"
#include "services/progress/gallery/GalleryService.h"
#include "services/progress/profile/PlayerProfileService.h"
#include "services/social/SocialProfilesService.h"

using testing::ElementsAre;

namespace {

// Two released stories and one announced: of the announced one's episodes only the playable one counts, as it does
// in a released story.
constexpr auto kCatalogue = R"({"stories": [
    {"id": 1, "title": "Moon", "episodes": [{"id": 1, "scriptName": "moon_1"}, {"id": 2, "enabled": false},
        {"id": 3, "isComingSoon": true}]},
    {"id": 2, "title": "Tide", "isComingSoon": true, "episodes": [{"id": 1}, {"id": 2, "isComingSoon": true}]},
    {"id": 3, "title": "Ash", "episodes": [{"id": 1, "scriptName": "encore_1"}, {"id": 2, "scriptName": "encore_2"}]}]})";

// Levels 1 and 3 take 100 points each, level 2 none at all.
constexpr auto kLevels = R"({"levelsExp": [{"from": 1, "to": 1, "expCount": 100}, {"from": 2, "to": 2, "expCount": 0},
    {"from": 3, "to": 3, "expCount": 100}]})";

// 2 is the one a romantic scene completes; 5 has a goal of 0, and 6 is unlocked from the start.
constexpr auto kAchievements = R"({"achievements": [
    {"id": 1, "alias": "a1", "type": "CompleteChapter", "goal": 10},
    {"id": 2, "alias": "a2", "type": "RomanticThings", "goal": 2},
    {"id": 3, "alias": "a3", "type": "CompleteChapter", "goal": 10},
    {"id": 4, "alias": "a4", "type": "CompleteChapter", "goal": 4},
    {"id": 5, "alias": "a5", "type": "CompleteChapter", "goal": 0},
    {"id": 6, "alias": "a6", "type": "CompleteChapter", "goal": 10},
    {"id": 7, "alias": "a7", "type": "CompleteChapter", "goal": 10},
    {"id": 8, "alias": "a8", "type": "CompleteChapter", "goal": 10}]})";

// Two readers whom no login gives follow player %1 from the backend's next start on.
constexpr auto kTwoFollowers = R"({"players": [{"id": "F0110WER00000001", "follows": ["%1"]},
    {"id": "F0110WER00000002", "follows": ["%1"]}]})";

// The helpers read the screen through its Qt properties. Texts and counters are compared as
// strings, so a counter that was never filled differs from one that says 0.
class PlayerProfileTest : public ServicesTest {
protected:
    PlayerProfileUI& Profile() { return *game.FindUI<PlayerProfileUI>(); }
    QString Shown(const char* name) { return Profile().property(name).toString(); }

    // Keeps the order of the tiles on the screen, which the achievement test relies on. Tiles that
    // hold no achievement are skipped.
    QList<int> AchieveIds() {
        QList<int> ids;
        for (const QObject* tile : Profile().property("achieves").value<QList<QObject*>>()) {
            if (tile->property("bound").toBool()) ids << tile->property("achieveId").toInt();
        }
        return ids;
    }

    QString Counter(const char* name) { return Profile().Counters()->property(name).toString(); }
    bool Loading() { return Profile().property("loading").toBool(); }

    // Moves the clock on by 3 so that queued events arrive, then gives the parameters of each
    // delivered one. Time therefore passes on each call.
    QList<QMap<QString, QString>> Sent(const QString& event) {
        game.clock.Advance(3);
        return game.Network().DeliveredEvents(event);
    }
};

}  // namespace

TEST_F(PlayerProfileTest, TheCompletionCountsReleasedStoriesAndPlayableEpisodesAndABarAlwaysShowsItsStart) {
    // The four episodes are one of Moon, the playable one of Tide and two of Ash, so 3 of 4 fill
    // 0.75. No story is completed, which would be 0, but the bar never falls below 0.03. With an
    // empty catalogue the total is 0, and the bar shows that same minimum instead of a division by
    // zero.
    const struct {
        const char* catalogue;
        const char* novels;
        double novelsBar;
        const char* episodes;
        double episodesBar;
    } cases[] = {
        {kCatalogue, "0 <color=#6C6B78> / 2</color>", 0.03, "3 <color=#6C6B78> / 4</color>", 0.75},
        {"{}", "0 <color=#6C6B78> / 0</color>", 0.03, "3 <color=#6C6B78> / 0</color>", 0.03},
    };
    for (const auto& expected : cases) {
        content.Write("Configs/StoriesStateConfiguration.json", expected.catalogue);
        Launch();
        // The count is set directly and not derived from the catalogue, which is how "3 / 0" can
        // come about.
        PlayerState::SetCompletedEpisodesCount(3);
        Profile().Show();
        EXPECT_EQ(Shown("completedNovelsCount"), expected.novels);
        EXPECT_DOUBLE_EQ(Profile().property("completedNovelsProgress").toDouble(), expected.novelsBar);
        EXPECT_EQ(Shown("completedEpisodesCount"), expected.episodes);
        EXPECT_DOUBLE_EQ(Profile().property("completedEpisodesProgress").toDouble(), expected.episodesBar);
    }
}

TEST_F(PlayerProfileTest, TheLevelBarCountsWithinTheLevelAndIsFullAtTheTop) {
    content.Write("Configs/PlayerProfileConfiguration.json", kLevels);
    Launch();
    // The text sets the total experience against the total at which the level ends, while the bar
    // counts from the level's start. At level 2 that gives "100 / 100 XP" over an empty bar, since
    // the level starts and ends at 100. Level 3 is the last one configured, so it and anything
    // above, such as 9, show MAX and a full bar whatever the experience.
    const struct {
        int level;
        int experience;
        const char* text;
        double progress;
    } cases[] = {
        {1, 40, "40 / 100 XP", 0.4},
        // A level that takes nothing has nothing to fill.
        {2, 100, "100 / 100 XP", 0},
        {3, 150, "MAX", 1},
        {9, 900, "MAX", 1},
    };
    for (const auto& expected : cases) {
        // Level and experience are stored separately, so both are set for each case, and Show
        // draws the new pair.
        PlayerState::SetPlayerLevel(expected.level);
        PlayerState::SetPlayerTotalExp(expected.experience);
        Profile().Show();
        EXPECT_EQ(Profile().property("playerLevel"), expected.level);
        EXPECT_EQ(Shown("playerExpText"), expected.text) << expected.level;
        EXPECT_DOUBLE_EQ(Profile().property("levelProgress").toDouble(), expected.progress) << expected.level;
    }
}

TEST_F(PlayerProfileTest, ANamelessPlayerSeesThePlaceholderInTheirLanguageAndANameAsItWasWritten) {
    Launch();
    Profile().ChangeVisibilityAsync(true);  // as a story's @showUI shows it
    EXPECT_EQ(Shown("playerName"), "Your name");
    EXPECT_EQ(Shown("playerStatus"), "");
    // The placeholder changes with the language at once, without the screen being shown again.
    game.Device().terms.SetLanguage("de");
    EXPECT_EQ(Shown("playerName"), "Dein Name");

    PlayerState::SetPlayerName("<b>Mia</b> 🌙");
    PlayerState::SetPlayerBio("Reads by <i>moonlight</i>");
    // Name and bio were written straight to the state, so the screen is told to read them again.
    // The tags have to come out as typed.
    Profile().RefreshPlayerInfo();
    EXPECT_EQ(Shown("playerName"), "<b>Mia</b> 🌙");
    EXPECT_EQ(Shown("playerStatus"), "Reads by <i>moonlight</i>");
}

TEST_F(PlayerProfileTest, TheNearestLockedAchievementsComeFirstAndAnUnlockMakesRoomForTheNext) {
    content.Write("Configs/AchievementsConfiguration.json", kAchievements);
    Launch();
    // As shares of their goals these are 4 at 0.75, 2 and 7 at 0.5, 1 at 0.2 and 8 at 0.1, while 3
    // and 5 have none. Equal shares keep the configured order, so 2 stands before 7 and 3 before
    // 5.
    for (const auto& [id, progress] : {std::pair(1, 2), {2, 1}, {4, 3}, {6, 9}, {7, 5}, {8, 1}})
        PlayerState::SetAchievementProgress(id, progress);
    // With 9 of 10 it would come first, were it still locked. Of the seven left, six are shown and
    // 5 drops out.
    PlayerState::UnlockAchievement(6);
    Profile().Show();
    EXPECT_THAT(AchieveIds(), ElementsAre(4, 2, 7, 1, 8, 3));

    // Achievement 2 stands at 1 of 2, so one more scene completes it. The tiles are then read
    // without another Show: 2 is gone, the rest move up and 5 takes the last place.
    game.Get<AchievementsService>().ProcessRomanticThings();
    ASSERT_TRUE(PlayerState::IsAchievementUnlocked(2));
    EXPECT_THAT(AchieveIds(), ElementsAre(4, 7, 1, 8, 3, 5));
}

TEST_F(PlayerProfileTest, TheAvatarAndLevelButtonsReportTheBalancesAndTheLevelInformationClosesOnce) {
    Launch();
    StartAnalytics();
    Profile().Show();
    Profile().OpenIconMenu();
    Profile().OpenLevelInfoPopup();
    auto& levels = *game.FindUI<XpDetailsPopup>();
    EXPECT_TRUE(levels.Visible());
    levels.Close();
    levels.Close();  // a double tap
    EXPECT_FALSE(levels.Visible());
    Profile().OpenAchievementsPopup();
    EXPECT_TRUE(game.FindUI<PlayerProfileAchievementsUI>()->Visible());

    // The test changes no balance, so each event carries the same two values. The size of 1 also
    // shows that the second Close sent no further level_info_close.
    for (const char* event : {"icon_change_pressed", "level_info_pressed", "level_info_shown", "level_info_close",
                              "achievements_pressed"}) {
        const auto sent = Sent(event);
        ASSERT_EQ(sent.size(), 1) << event;
        EXPECT_EQ(sent[0]["balance_keys"], "2") << event;
        EXPECT_EQ(sent[0]["balance_diamonds"], "50") << event;
    }
}

TEST_F(PlayerProfileTest, AQuitInsideAStoryWhileTheProfileShowsIsADropoutFromTheSettings) {
    Launch();
    StartAnalytics();
    // The loaded scene puts the player inside a story, and the visible profile gives the dropout
    // its source. Both have to be in place before Quit.
    game.Device().scenes.Load("Game");
    Profile().Show();
    game.Quit();
    Launch();
    StartAnalytics();  // the dropout kept at the quit goes out once the library is initialised again
    game.clock.Advance(3);
    const auto dropouts = Sent("story_dropout");
    ASSERT_EQ(dropouts.size(), 1);
    EXPECT_EQ(dropouts[0]["dropout_from"], "settings");
}

TEST_F(PlayerProfileTest, TheSocialCountersComeFromTheBackendYetAFollowMadeMeanwhileWins) {
    Launch();
    auto& social = game.Get<SocialProfilesService>();
    Profile().Show();
    game.clock.Advance(3);
    EXPECT_EQ(game.Network().Count("getPublicProfileV3"), 0) << "below the level of a public profile";

    ReachAPublicProfile(game);
    // The profile stayed open while the levels were earned and has not been shown again, so it
    // redrew itself.
    EXPECT_EQ(Profile().property("playerLevel").toInt(), PlayerState::PlayerLevel()) << "redrawn as it was earned";
    Profile().Show();
    EXPECT_TRUE(Loading());
    // The signal is emitted by hand while the request runs, with no real follow behind it. The
    // backend therefore still counts 0, and its late answer must not overwrite the 1.
    emit social.FollowingCountChanged(1);
    EXPECT_EQ(Counter("following"), "1");
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Loading(); }, 10));
    EXPECT_EQ(Counter("followers"), "0");
    EXPECT_EQ(Counter("following"), "1") << "the answer was asked for before the follow";

    Profile().Show();
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Loading(); }, 10));
    // This request was sent after the signal, so its answer is the newer one and is taken: 0, as
    // the backend knows of no follow.
    EXPECT_EQ(Counter("following"), "0");

    // A failed answer leaves the counters as they were, and the spinner goes.
    emit social.FollowingCountChanged(1);
    game.Network().Fail("getPublicProfileV3", 1);
    Profile().Show();
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Loading(); }, 10));
    EXPECT_EQ(Counter("following"), "1");
    EXPECT_TRUE(game.log.Contains("PlayerProfileUI: unable to refresh social counters. "));
}

TEST_F(PlayerProfileTest, TheCountersShowWhoFollowsThePublishedProfileAndTheCardsOpenedWhileEachAnswerIsAwaited) {
    Launch();
    ReachAPublicProfile(game);
    // One card is opened before the restart and has to outlast it.
    game.Get<GalleryService>().UnlockArt(3, 1, 1, false);
    content.Write("backend/players.json", QString(kTwoFollowers).arg(game.Get<PlayFabService>().PlayFabId()).toUtf8());
    Launch();

    Profile().Show();
    // The card count is there before the answer has come, whereas followers and following have to
    // wait for the backend.
    EXPECT_EQ(Counter("openedCards"), "1");
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Loading(); }, 10));
    EXPECT_EQ(Counter("followers"), "2");
    EXPECT_EQ(Counter("following"), "0");

    // A second request, which the backend never answers, keeps the spinner after the first has its answer.
    Profile().Show();
    // The silence starts between the two calls of Show, so that the earlier request is answered
    // and the later one is not.
    game.Network().SetSilent(true);
    Profile().Show();
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return Counter("followers") == "2"; }, 10));
    EXPECT_TRUE(Loading());
    game.Network().SetSilent(false);
    // The unanswered request has to end as well, or the spinner would turn for good. Its end
    // leaves the follower count as it was.
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Loading(); }, 10));
    EXPECT_EQ(Counter("followers"), "2");
}
