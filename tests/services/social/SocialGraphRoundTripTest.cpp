// Follows, blocks and reports as two players' games ask for them through the local backend: what one does, the other
// sees, in the records the game reads.

#include "SocialGameTest.h"
#include "SocialTest.h"

namespace {

class SocialGraphRoundTripTest : public SocialGameTest {
protected:
    // The player of that device, published from level three under `name`.
    QString Publish(const QString& device, const QString& name) {
        const QString player = PlayOn(device);
        ReachLevelThree();
        PlayerState::SetPlayerName(name);
        // The name is set after the level was reached, so the publication made at level three does
        // not have it yet. This asks for another one, and the clock must move on for it to go
        // through.
        Social().NotifyOwnProfileChanged();
        game.clock.Advance(2);
        return player;
    }

    static QStringList Rows(const QList<SocialPlayerData>& players) {
        QStringList rows;
        for (const SocialPlayerData& player : players) {
            rows << Format("{0} {1} {2}", player.id, player.name, player.isFollowing ? "followed" : "not followed");
        }
        return rows;
    }
};

TEST_F(SocialGraphRoundTripTest, AFollowCountsOnBothSidesUntilABlockEndsItForGood) {
    const QString ada = Publish("first", "Ada");
    // Published last, so the game stays on the second device: everything up to the next PlayOn is
    // done as Bea.
    const QString bea = Publish("second", "Bea 🌙");
    QList<int> deltas;
    QObject::connect(&Social(), &SocialProfilesService::FollowingCountChanged, [&](int delta) { deltas << delta; });
    const auto follow = Await(Social().SetFollowingAsync(ada, true));
    // The two counts belong to different players: the first is the followers of Ada, the second
    // the players Bea follows. Each is 1 after this one follow.
    EXPECT_EQ(
        std::tuple(follow.success, follow.changed, follow.isFollowing, follow.followersCount, follow.followingCount),
        std::tuple(true, true, true, 1, 1));
    EXPECT_EQ(Rows(Await(Social().GetFollowingAsync())), QStringList({ada + " Ada followed"}));
    const auto seen = Await(Social().GetPublicProfileAsync(ada));
    EXPECT_EQ(std::tuple(seen.profileId, seen.isFollowing, seen.followersCount), std::tuple(ada, true, 1));
    EXPECT_EQ(deltas, QList({1}));

    PlayOn("first");
    // Bea already follows Ada; "not followed" is seen from Ada's side, who has yet to follow back.
    EXPECT_EQ(Rows(Await(Social().GetFollowersAsync())), QStringList({bea + " Bea 🌙 not followed"}));
    EXPECT_TRUE(Await(Social().SetFollowingAsync(bea, true)).changed);
    EXPECT_EQ(Await(Social().GetOwnPublicProfileAsync()).followingCount, 1);
    QStringList blocked;
    QObject::connect(&Social(), &SocialProfilesService::PlayerBlocked, [&](const QString& id) { blocked << id; });
    EXPECT_TRUE(Await(Social().BlockPlayerAsync(bea)).changed);
    EXPECT_EQ(blocked, QStringList({bea}));
    // The block removes both follows, Bea's of Ada and Ada's of Bea. Following again is then
    // answered with success false and not with an error.
    EXPECT_TRUE(Await(Social().GetFollowersAsync()).isEmpty() && Await(Social().GetFollowingAsync()).isEmpty());
    EXPECT_FALSE(Await(Social().SetFollowingAsync(bea, true)).success);
    // Five emoji are ten characters to the game, and so to the backend.
    EXPECT_EQ(Outcome(Social().ReportPlayerAsync(bea, "😡😡😡😡😡")), "done");
    EXPECT_EQ(Outcome(Social().ReportPlayerAsync(bea, "  Spoils every ending  ")), "done");

    PlayOn("second");
    // To the blocked player the profile looks as if it did not exist, while an attempt to follow
    // merely does not succeed.
    EXPECT_EQ(Outcome(Social().GetPublicProfileAsync(ada)), "function error NOT_FOUND");
    EXPECT_FALSE(Await(Social().SetFollowingAsync(ada, true)).success);
    EXPECT_EQ(Await(Social().GetOwnPublicProfileAsync()).followersCount, 0);
}

}  // namespace
