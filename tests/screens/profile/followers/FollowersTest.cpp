/*
 * Drives the followers screen against a simulated backend and checks its two lists, the unfollow
 * sheet, the own profile's counters and the events sent. Requests finish as the test clock is
 * advanced, so a test acts on a row, settles, and then reads what the lists, the request counts
 * and the log hold. LaunchFollowed has to run before a test that expects followers, because it
 * publishes the player's profile and restarts the game over a seeded backend. Rows are reached
 * through Qt properties and looked up by player id, so no test depends on their order.
 */
#include "../../../services/ServicesTest.h"
#include "screens/profile/followers/FollowersUI.h"
#include "screens/profile/own/PlayerProfileUI.h"
#include "services/account/PlayFabService.h"
#include "services/analytics/AnalyticsStartup.h"
#include "services/player/PlayerState.h"
#include "services/progress/profile/PlayerProfileService.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// Both ids are repeated inside kTwoFollowers, and rows are looked up by them, so a change here has
// to be made there too.
constexpr auto kAda = "F0110WER0000000A";
constexpr auto kBram = "F0110WER0000000B";

// Two readers whom no login gives follow player %1 from the backend's next start on. Bram's look is none that the
// game knows, and his name is written as markup.
constexpr auto kTwoFollowers = R"({"players": [
    {"id": "F0110WER0000000A", "follows": ["%1"], "profile": {"username": "Ada Quill", "playerLevel": 4,
        "lifetimeXp": 600, "avatarId": 0, "frameId": 0}},
    {"id": "F0110WER0000000B", "follows": ["%1"], "profile": {"username": "<b>Bram</b> 🌙", "playerLevel": 9,
        "lifetimeXp": 2900, "avatarId": 99, "frameId": 99}}]})";

// The screen and the service are looked up on each call and not kept, so the fixture holds no
// reference across the second Launch of LaunchFollowed.
class FollowersTest : public ServicesTest {
protected:
    FollowersUI& Followers() { return *game.FindUI<FollowersUI>(); }
    SocialProfilesService& Social() { return game.Get<SocialProfilesService>(); }

    // The list hands out its rows as plain objects. The cast gives null for an object of another
    // class, and the helpers below use the result unchecked, so the rows have to be
    // FollowPlayerBlocks.
    static QList<FollowPlayerBlock*> Rows(const FollowList* list) {
        QList<FollowPlayerBlock*> rows;
        for (QObject* row : list->property("rows").value<QList<QObject*>>())
            rows << qobject_cast<FollowPlayerBlock*>(row);
        return rows;
    }

    // Lists what a player would see. A row may still be in the list while hidden: after a block,
    // RowOf finds Ada's row though Names leaves her out.
    static QStringList Names(const FollowList* list) {
        QStringList names;
        for (const FollowPlayerBlock* row : Rows(list)) {
            if (row->IsShown()) names << row->property("name").toString();
        }
        return names;
    }

    // Searches hidden rows as well, and gives null when the id has no row. Most callers use the
    // result at once, so the player has to have been loaded into that list first.
    static FollowPlayerBlock* RowOf(const FollowList* list, const QString& id) {
        for (FollowPlayerBlock* row : Rows(list)) {
            if (row->Player().id == id) return row;
        }
        return nullptr;
    }

    static QObject* Portrait(const FollowPlayerBlock* row) { return row->property("portrait").value<QObject*>(); }

    // Runs the clock until the screen stops loading, within a limit of 10. A failed ASSERT here
    // returns from this helper alone, so the calling test goes on to its own checks.
    void Settle() {
        ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Followers().property("loading").toBool(); }, 10));
    }

    // A player at the level of a public profile, published, whom the two readers follow.
    void LaunchFollowed() {
        // The first start gives the player an id and a published profile. The followers can only
        // be written after it, since their records name that id.
        Launch();
        auto& experience = game.Get<PlayerProfileService>();
        experience.ProcessCompletedNovel(true, "novel:1");
        experience.ProcessCompletedNovel(true, "novel:2");
        // The level is waited for, because the profile can be published only once it has reached
        // the minimum.
        ASSERT_TRUE(game.clock.AdvanceUntil(
            [] { return PlayerState::PlayerLevel() >= SocialProfilesService::MinPublicProfileLevel; }, 10));
        ASSERT_TRUE(Await(Social().EnsurePublicProfileAsync()).eligible);
        // The id goes in at both places of %1, as QString::arg replaces each occurrence of the
        // marker. The second Launch then starts the backend with these players.
        content.Write("backend/players.json",
                      QString(kTwoFollowers).arg(game.Get<PlayFabService>().PlayFabId()).toUtf8());
        Launch();
    }

    // Asks the backend and not the screen, so it shows whether the other player's side of a follow
    // was counted.
    int FollowersOf(const QString& id) { return Await(Social().GetPublicProfileAsync(id)).followersCount; }

    // The list type and count of each such event.
    QStringList Sent(const QString& event) {
        // Gives the queued events time to be delivered. An entry reads like "followers 2": the
        // list's type, then its size when the event was made.
        game.clock.Advance(3);
        QStringList lists;
        for (const auto& sent : game.Network().DeliveredEvents(event))
            lists << sent["list_type"] + ' ' + sent["list_count"];
        return lists;
    }
};

}  // namespace

TEST_F(FollowersTest, AFollowerIsFollowedBackAndUnfollowedThroughTheSheetOnceUnderDoubleTapsAndBothSidesCountIt) {
    LaunchFollowed();
    StartAnalytics();
    auto& profile = *game.FindUI<PlayerProfileUI>();
    profile.Show();
    profile.OpenFollowersPopup();
    EXPECT_TRUE(Followers().Visible());
    EXPECT_EQ(Followers().Pages()->Position(), 0);
    Settle();
    EXPECT_THAT(Names(Followers().Followers()), UnorderedElementsAre("Ada Quill", "<b>Bram</b> 🌙"));
    EXPECT_THAT(Names(Followers().Following()), IsEmpty());
    EXPECT_TRUE(Followers().Following()->property("empty").toBool());

    // A look that the game does not know is drawn as its first one.
    FollowPlayerBlock* ada = RowOf(Followers().Followers(), kAda);
    const QObject* adaPortrait = Portrait(ada);
    const QObject* bramPortrait = Portrait(RowOf(Followers().Followers(), kBram));
    // Bram's look has id 99 and Ada's has 0. Once his portrait has loaded, a non-empty avatar
    // rules out that the two match merely because both are blank.
    ASSERT_TRUE(game.clock.AdvanceUntil([&] { return !bramPortrait->property("loading").toBool(); }, 10));
    EXPECT_NE(bramPortrait->property("avatar").toString(), "");
    EXPECT_EQ(bramPortrait->property("avatar"), adaPortrait->property("avatar"));
    EXPECT_EQ(bramPortrait->property("frame"), adaPortrait->property("frame"));

    EXPECT_FALSE(ada->property("isFollowing").toBool());
    ada->Follow();
    // No time passes between the two taps, so the second one falls while the first is still under
    // way and must send nothing.
    ada->Follow();
    Settle();
    EXPECT_EQ(game.Network().Count("setFollowingV3"), 1);
    EXPECT_THAT(Names(Followers().Following()), ElementsAre("Ada Quill"));
    EXPECT_TRUE(RowOf(Followers().Followers(), kAda)->property("isFollowing").toBool());
    // The profile behind the popup follows the change without being shown again.
    EXPECT_EQ(profile.Counters()->property("following"), "1");
    EXPECT_EQ(FollowersOf(kAda), 1);

    // The own profile's other counter opens the other page, and reports the list as it was last loaded.
    Followers().Close();
    profile.OpenFollowingPopup();
    EXPECT_EQ(Followers().Pages()->Position(), 1);
    Settle();

    // This tap only selects the player and opens the sheet; the request goes out with
    // UnfollowSelectedPlayer.
    RowOf(Followers().Following(), kAda)->OpenUnfollow();
    ASSERT_TRUE(Followers().SelectedPlayer());
    EXPECT_EQ(Followers().SelectedPlayer()->id, kAda);
    EXPECT_FALSE(Followers().UnfollowPanel()->IsHidden());
    EXPECT_EQ(Followers().property("unfollowName"), "Ada Quill");
    Followers().UnfollowSelectedPlayer();
    Followers().UnfollowSelectedPlayer();
    Settle();
    // One request for the follow and one for the unfollow; the second tap on the sheet adds none,
    // as the first is still running.
    EXPECT_EQ(game.Network().Count("setFollowingV3"), 2);
    EXPECT_TRUE(Followers().UnfollowPanel()->IsHidden());
    EXPECT_FALSE(Followers().SelectedPlayer());
    EXPECT_THAT(Names(Followers().Following()), IsEmpty());
    // Ada still follows the player, so her row stays in the followers list and loses just its
    // mark.
    EXPECT_FALSE(RowOf(Followers().Followers(), kAda)->property("isFollowing").toBool());
    EXPECT_EQ(profile.Counters()->property("following"), "0");
    EXPECT_EQ(FollowersOf(kAda), 0);

    // The first opening came before any load and so reports 0. By the second, Ada was in the
    // following list, which makes 1.
    EXPECT_THAT(Sent("followers_screen_shown"), ElementsAre("followers 0", "following 1"));
    EXPECT_THAT(Sent("followers_follow_success"), ElementsAre("followers 2"));
    EXPECT_THAT(Sent("followers_unfollow_prompt_shown"), ElementsAre("following 1"));
    // The count is from before the change: the following list is empty after the unfollow, yet the
    // event says 1.
    EXPECT_THAT(Sent("followers_unfollow_success"), ElementsAre("following 1"));
}

TEST_F(FollowersTest, AListThatFailsToLoadKeepsWhatItShowedAndOneThatNeverLoadedShowsItFailed) {
    LaunchFollowed();
    // One failure is set for the following list alone, so the followers load normally beside it.
    game.Network().Fail("getFollowingV3", 1);
    Followers().ShowFollowers();
    Settle();
    EXPECT_EQ(Names(Followers().Followers()).size(), 2);
    EXPECT_TRUE(Followers().Following()->property("failed").toBool());
    // Failed and empty are separate states. A list that has never loaded cannot claim that the
    // player follows nobody.
    EXPECT_FALSE(Followers().Following()->property("empty").toBool());
    EXPECT_TRUE(game.log.Contains("FollowersUI: unable to refresh following; showing cached data. "));

    RowOf(Followers().Followers(), kAda)->Follow();
    Settle();
    EXPECT_FALSE(Followers().Following()->property("failed").toBool());

    // Bram leaves meanwhile, which the followers' failed load does not show; the following list is loaded anew.
    Followers().Hide();
    Await(Social().BlockPlayerAsync(kBram));
    Await(Social().SetFollowingAsync(kAda, false));
    game.Network().Fail("getFollowersV3", 1);
    Followers().ShowFollowers();
    Settle();
    // The count comes from the last load that succeeded, which was before the block, so Bram is
    // still in it.
    EXPECT_EQ(Followers().Followers()->property("count"), 2);
    EXPECT_FALSE(Followers().Followers()->property("failed").toBool()) << "it has loaded before";
    EXPECT_THAT(Names(Followers().Following()), IsEmpty());
    EXPECT_TRUE(game.log.Contains("FollowersUI: unable to refresh followers; showing cached data. "));
}

TEST_F(FollowersTest, ARefreshThatALaterOneOvertakesDrawsNothingAndTheSpinnerWaitsForTheLast) {
    LaunchFollowed();
    Followers().ShowFollowers();
    Settle();
    int drawn = 0;
    // Counting starts after the first load, so just the redraws of the two overlapping refreshes
    // are seen.
    QObject::connect(Followers().Followers(), &FollowList::rowsChanged, [&drawn] { ++drawn; });

    // An edit of the own profile while the screen shows reloads it as well.
    PlayerState::SetPlayerName("Mia 🌙");
    Social().NotifyOwnProfileChanged();
    EXPECT_EQ(Followers().property("ownName"), "Mia 🌙");
    Followers().Show();
    EXPECT_TRUE(Followers().property("loading").toBool());
    Settle();
    // Two refreshes ran but one draw took place. The three requests are the first load and these
    // two, so the overtaken one was sent and its answer dropped.
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(game.Network().Count("getFollowersV3"), 3);
}

TEST_F(FollowersTest, ABlockedPlayerLeavesTheListsAtOnceAndAFollowThatTheBackendRefusesChangesNothing) {
    LaunchFollowed();
    StartAnalytics();
    auto& profile = *game.FindUI<PlayerProfileUI>();
    profile.Show();
    Followers().ShowFollowers();
    Settle();
    RowOf(Followers().Followers(), kAda)->Follow();
    Settle();
    EXPECT_THAT(Names(Followers().Following()), ElementsAre("Ada Quill"));

    EXPECT_EQ(profile.Counters()->property("followers"), "2");
    Followers().Hide();
    Await(Social().BlockPlayerAsync(kAda));
    EXPECT_THAT(Names(Followers().Followers()), ElementsAre("<b>Bram</b> 🌙"));
    EXPECT_THAT(Names(Followers().Following()), IsEmpty());
    EXPECT_TRUE(Followers().Following()->property("empty").toBool());

    // A tap that raced the block: the backend answers that it cannot be.
    FollowPlayerBlock* gone = RowOf(Followers().Followers(), kAda);
    gone->Follow();
    ASSERT_TRUE(game.clock.AdvanceUntil([&] { return !gone->property("busy").toBool(); }, 10));
    EXPECT_TRUE(game.log.Contains("FollowersUI: unable to follow player. "));
    // Bram alone is left of the two followers. The block also ended the follow of Ada, and the
    // refused one adds nothing, so following stands at 0.
    EXPECT_EQ(profile.Counters()->property("followers"), "1") << "the own profile counts again after the block";
    EXPECT_EQ(profile.Counters()->property("following"), "0");
    EXPECT_THAT(Sent("followers_follow_success"), ElementsAre("followers 2"));

    // A fresh load agrees with the lists as they were trimmed on the spot, so the backend dropped
    // Ada on both sides too.
    Followers().ShowFollowers();
    Settle();
    EXPECT_THAT(Names(Followers().Followers()), ElementsAre("<b>Bram</b> 🌙"));
    EXPECT_EQ(Followers().Following()->property("count"), 0);
}

TEST_F(FollowersTest, ANameIsCutAfterSeventeenUnitsWithoutSplittingACharacter) {
    Launch();
    // Lengths are in UTF-16 units, where the moon takes two. "Sixteen letters " has 16, so a cut
    // at 17 would halve the moon, and it is left out whole. "Fifteen letter " has 15 and the moon
    // just fits. Blanks at the ends go first, and tags count as ordinary text.
    const struct {
        QString given;
        QString shown;
    } cases[] = {
        {"Seventeen letters", "Seventeen letters"},
        {"Eighteen  letters!", "Eighteen  letters..."},
        {"  Ada Quill  ", "Ada Quill"},
        {"Sixteen letters 🌙", "Sixteen letters ..."},
        {"Fifteen letter 🌙 and more", "Fifteen letter 🌙..."},
        {"<i>Moonlit</i> reader", "<i>Moonlit</i> re..."},
    };
    for (const auto& [given, shown] : cases)
        EXPECT_EQ(FollowPlayerBlock::ShortName(given), shown) << given.toStdString();
}
