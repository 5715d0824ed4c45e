/*
 * Tests how experience is earned, queued on the device, confirmed by the backend and turned into
 * levels. A grant adds to the player's total only after the backend has answered, and what is
 * unanswered stays in the stored queue until a later launch sends it again. The tests cut or fail
 * the network, damage the stored data and relaunch, then compare the total with the requests that
 * were made. The last two tests cover profile changes that may happen once only.
 */
#include <nlohmann/json.hpp>

#include "../ServicesTest.h"
#include "services/analytics/AnalyticsStartup.h"
#include "services/foundation/Constants.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/progress/profile/PlayerProfileService.h"

class ExperienceTest : public ServicesTest {
protected:
    static constexpr auto kQueueKey = ExperienceGrantQueue::PendingExperienceGrantsKey;

    PlayerProfileService& Profile() { return game.Get<PlayerProfileService>(); }

    // Lists the event ids of the grants answered with status 200, in the order they were sent. The
    // network's record spans launches, so an id that was sent again and answered again appears
    // twice.
    QStringList ConfirmedGrants() {
        game.clock.Settle();
        QStringList ids;
        for (const auto& call : game.Network().Calls()) {
            if (!call.request.url.path().endsWith("grantPlayerExperienceV3") || call.status != 200) continue;
            ids << QString::fromStdString(ParseJson(call.request.body)["data"]["eventId"]);
        }
        return ids;
    }
};

TEST_F(ExperienceTest, GrantsEarnedDuringAnOutageArriveOnceEachAndInOrderAfterARestart) {
    Launch();
    game.clock.Advance(2);
    game.Network().SetOffline(true);
    // Four grants: a finished episode, a card and two replays of one episode. The replays look
    // alike but must both survive, so each has an id of its own.
    Profile().ProcessCompletedEpisode(true, "episode:2:1");
    Profile().ProcessUnlockArt("gameplay-art:2:1:1");
    Profile().ProcessCompletedEpisode(false, "episode:2:1");
    Profile().ProcessCompletedEpisode(false, "episode:2:1");
    game.clock.Advance(5);
    game.Network().SetOffline(false);
    game.clock.Advance(60);
    EXPECT_EQ(PlayerState::PlayerTotalExp(), 0) << "only an answer adds experience, and no timer asks again";

    // The first launch fails to synchronise and loses the second grant; the next two make up for it.
    const QString wholeQueue = game.Device().preferences.GetString(kQueueKey);
    game.Network().Fail("getPlayerExperienceV3", 1);
    game.Network().Fail("grantPlayerExperienceV3", 1, 1);
    // The first launch gets just the first grant confirmed, worth 100. The second delivers the
    // other three, worth 60 together, and the third finds nothing left to add.
    for (const int total : {100, 160, 160}) {
        Launch();
        StartAnalytics();
        game.clock.Advance(5);
        EXPECT_EQ(PlayerState::PlayerTotalExp(), total);
    }
    const QStringList ids = ConfirmedGrants();
    ASSERT_EQ(ids.size(), 4);
    EXPECT_EQ(ids[0], "EpisodeFinished:episode:2:1");
    EXPECT_EQ(ids[1], "ArtUnlocked:gameplay-art:2:1:1");
    // A replay's id goes on after this prefix with a part that tells replays apart, so only the
    // start is compared.
    EXPECT_TRUE(ids[2].startsWith("EpisodeReplayed:episode:2:1:"));
    EXPECT_EQ(PlayerState::PlayerLevel(), 2);

    // As after a crash between the backend's answer and the shortening of the queue.
    game.Device().preferences.SetString(kQueueKey, wholeQueue);
    game.Device().preferences.Save();
    // All four grants go out and are answered again, which makes 8 confirmed calls. Their ids are
    // already known, so the total stays at 160 and no further analytics events are sent.
    Launch();
    StartAnalytics();
    game.clock.Advance(5);
    EXPECT_EQ(ConfirmedGrants().size(), 8);
    EXPECT_EQ(PlayerState::PlayerTotalExp(), 160);
    EXPECT_EQ(game.Network().DeliveredEvents("experience_grant").size(), 4);
}

TEST_F(ExperienceTest, ADamagedQueueHoldsUpNothing) {
    int episode = 0;
    // Broken text, a bare null, null items and a null item in the list. After each the game must
    // still launch and deliver a new grant. The episode number rises each time to give a new id,
    // and the total grows by 100 per round.
    for (const char* stored : {"{oops", "null", R"({"items":null})", R"({"items":[null]})"}) {
        game.Device().preferences.SetString(kQueueKey, stored);
        game.Device().preferences.Save();
        Launch();
        Profile().ProcessCompletedEpisode(true, Format("episode:2:{0}", ++episode));
        game.clock.Advance(2);
        EXPECT_EQ(PlayerState::PlayerTotalExp(), episode * 100) << stored;
    }
}

TEST_F(ExperienceTest, LevelsFollowTheTableAndAreClampedToIt) {
    Launch();
    auto& ranges = game.Get<PlayerProfileConfiguration>().levelsExp;
    // Levels 1 and 2 take 100 each, levels 4 and 5 take 50 each, and level 3 is in no range. Its
    // entry in the list below is 0, and the sum goes on from 200 to 250 and 300.
    ranges = {{1, 2, 100}, {4, 5, 50}};
    EXPECT_EQ(Profile().CalculateGlobalExpForEachLevel(), QList({100, 200, 0, 250, 300}));
    // A total equal to a level's end already belongs to the next one, so 100 gives level 2. At 200
    // the missing level 3 is passed over, and totals beyond the table stay at level 5.
    for (const auto [experience, level] : {std::pair(99, 1), {100, 2}, {200, 4}, {9999, 5}}) {
        EXPECT_EQ(Profile().GetPlayerLevelByGlobalExp(experience), level);
    }
    // The third value is the total at which the level ends, not the difference: level 2 runs from
    // 100 to 200. The last level has no next one and gives 0. Level 0 is read as 1, and 99 as 5.
    for (const auto [level, reached, left] : {std::tuple(0, 0, 100), {2, 100, 200}, {5, 250, 0}, {99, 250, 0}}) {
        PlayerState::SetPlayerLevel(level);
        EXPECT_EQ(Profile().GlobalExpForCurrentLevel(), reached) << level;
        EXPECT_EQ(Profile().GlobalExpForNextLevel(), left) << level;
    }
    ranges.clear();
    EXPECT_EQ(Profile().GetPlayerLevelByGlobalExp(500), 1);
    EXPECT_EQ(Profile().GlobalExpForCurrentLevel() + Profile().GlobalExpForNextLevel(), 0);
}

TEST_F(ExperienceTest, AReturningPlayerIsSparedTheTutorialsOnlyOnce) {
    // Set before the launch, so that the game starts as one that has been opened several times
    // already.
    game.Device().preferences.SetInt(Constants::LaunchesCount, 4);
    game.Device().preferences.Save();
    Launch();
    EXPECT_TRUE(Profile().ArtsTutorProcessed());
    EXPECT_FALSE(Profile().ExpTutorProcessed());
    // Clears the skipped tutorials again. If the next launch still took the player for a returning
    // one, it would mark them as done once more.
    Profile().ResetTutors();
    Profile().UnlockFrame(3);
    game.clock.Settle();

    Launch();
    EXPECT_FALSE(Profile().ArtsTutorProcessed());
    EXPECT_TRUE(Profile().FrameUnlocked(3));
}

// A save from before the new design holds a look that now means another one: it is reset once, and a look chosen since
// stays.
TEST_F(ExperienceTest, ALookFromBeforeTheNewDesignIsResetOnce) {
    Launch();
    PlayerState::SetSelectedPlayerIcon(5);
    PlayerState::SetSelectedPlayerIconFrame(3);
    Await(game.Get<ICustomSaves>().SaveGlobalAsync(false));
    auto& data = game.Device().data;
    Json save = ParseJson(*data.Read("saves/GlobalSave.json", [](const QByteArray&) { return true; }));
    // Removing the service's section makes the save look like an older one. The assertion proves
    // that there was a section to remove, as otherwise the test would run on an unchanged save.
    ASSERT_EQ(save.erase("PlayerProfileService"), 1);
    Await(data.Write("saves/GlobalSave.json", QByteArray::fromStdString(save.dump())));

    Launch();
    EXPECT_EQ(PlayerState::SelectedPlayerIcon(), 0);
    EXPECT_EQ(PlayerState::SelectedPlayerIconFrame(), 0);
    PlayerState::SetSelectedPlayerIcon(4);
    PlayerState::SetSelectedPlayerIconFrame(2);
    // This save has the section again, so the launch after it must keep the icon and frame chosen
    // since the reset.
    Await(game.Get<ICustomSaves>().SaveGlobalAsync(false));
    Launch();
    EXPECT_EQ(PlayerState::SelectedPlayerIcon(), 4);
    EXPECT_EQ(PlayerState::SelectedPlayerIconFrame(), 2);
}
