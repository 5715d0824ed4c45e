// Follows, blocks and reports between players, as their games ask for them.

#include <nlohmann/json.hpp>

#include "Players.h"

namespace {

class SocialGraph : public Players {
protected:
    // Following and unfollowing are one function on the backend, told apart by `follow`.
    Json Follow(const Session& caller, const std::string& target, bool follow = true) {
        return Call("setFollowingV3", caller, {{"targetPlayerId", target}, {"follow", follow}});
    }
    // Keeps the backend's order, which the tests rely on. The call has to succeed: an error
    // arrives as a plain string, and looking up `players` in that throws.
    std::vector<std::string> Ids(const Session& caller, const char* function) {
        std::vector<std::string> ids;
        const Json answer = Call(function, caller, Json::object());
        for (const Json& row : answer["players"]) ids.push_back(row["id"]);
        return ids;
    }
};

TEST_F(SocialGraph, AFollowIsCountedOnBothSidesOnceAndListedAsARow) {
    const Session ada = Publisher("ada", "Ada 🌙");
    const Session bea = Publisher("bea", "<b>Bea</b>");
    // `followers` counts those of the target, and `followingCount` those the caller follows.
    const auto result = [](bool changed, bool following, int followers, int followingCount) {
        return Json{{"success", true},
                    {"changed", changed},
                    {"isFollowing", following},
                    {"followersCount", followers},
                    {"followingCount", followingCount}};
    };
    EXPECT_EQ(Follow(ada, bea.player), result(true, true, 1, 1));
    EXPECT_EQ(Follow(ada, bea.player), result(false, true, 1, 1)) << "a second follow changes nothing";
    EXPECT_EQ(Follow(ada, kJuniper)["changed"], true) << "a private player is followed like any other";

    const Json followers = Call("getFollowersV3", bea, Json::object())["players"];
    ASSERT_EQ(followers.size(), 1);
    // The short form of a player that a private profile also shows to others: no status, counts or
    // cards.
    Json row = Json::parse(R"({"id": "", "profileId": "", "displayName": "Ada 🌙", "name": "Ada 🌙", "level": 3,
        "isFollowing": false, "isPrivate": false, "avatarId": 3, "frameId": 27, "leagueId": "moonstone", "weeklyXp": 0})");
    row["id"] = row["profileId"] = ada.player;
    EXPECT_EQ(followers[0], row) << "Bea does not follow Ada back";
    EXPECT_EQ(Ids(ada, "getFollowingV3"), (std::vector<std::string>{kJuniper, bea.player})) << "newest first";
    EXPECT_EQ(Call("getFollowingV3", ada, Json::object())["players"][1]["name"], "<b>Bea</b>");
    EXPECT_EQ(Profile(ada, bea.player)["isFollowing"], true);
    EXPECT_EQ(Profile(bea, bea.player)["followersCount"], 1);
    EXPECT_EQ(Profile(ada, ada.player)["followingCount"], 2);

    // Bea is left with no followers, while Ada still follows one player, Juniper. Repeating it
    // reports the same counts with `changed` false.
    EXPECT_EQ(Follow(ada, bea.player, false), result(true, false, 0, 1));
    EXPECT_EQ(Follow(ada, bea.player, false), result(false, false, 0, 1));
    EXPECT_TRUE(Ids(bea, "getFollowersV3").empty());
}

TEST_F(SocialGraph, NobodyFollowsThemselvesOrAPlayerWithoutAProfile) {
    const Session ada = Publisher("ada", "Ada");
    const Session newcomer = LogIn("newcomer");
    // The caller herself, a player who never published, a sample without a profile, and an id that
    // no one has. All are turned down in the result itself, not with an error status.
    for (const std::string& target : {ada.player, newcomer.player, std::string(kRowan), std::string("NOBODY")}) {
        const Json answer = Follow(ada, target);
        EXPECT_TRUE(answer["success"] == false && answer["changed"] == false && answer["isFollowing"] == false)
            << target;
    }
    // Mirela starts with six followers among the samples, so this one makes seven.
    EXPECT_EQ(Follow(newcomer, kMirela)["followersCount"], 7) << "one without a profile may follow";
    EXPECT_EQ(Ids(ada, "getFollowingV3"), std::vector<std::string>());
    // Logging in again from the same device gives the same player, whose follow is still there.
    EXPECT_EQ(Ids(LogIn("newcomer"), "getFollowingV3"), std::vector<std::string>{kMirela});
}

TEST_F(SocialGraph, EveryCallNeedsTheTicketOfThePlayerItNames) {
    const Session ada = Publisher("ada", "Ada");
    const Session bea = Publisher("bea", "Bea");
    // Carries what each of the functions below needs, including a reason long enough for a report,
    // so that only the ticket can be at fault.
    const Json data = {{"targetPlayerId", bea.player}, {"follow", true}, {"reason", "Spoils every ending"}};
    for (const char* function : {"getFollowersV3", "getFollowingV3", "setFollowingV3", "blockPlayer", "reportPlayer"}) {
        EXPECT_EQ(Call(function, {ada.player, bea.ticket}, data), "PERMISSION_DENIED") << function;
        EXPECT_EQ(Call(function, {ada.player, "forged"}, data), "UNAUTHENTICATED") << function;
    }
    EXPECT_EQ(Profile(bea, bea.player)["followersCount"], 0);
    // Had one of the refused `blockPlayer` calls taken effect in Ada's name, this follow would
    // fail.
    EXPECT_EQ(Follow(bea, ada.player)["changed"], true) << "Ada has blocked nobody";
}

TEST_F(SocialGraph, ABlockEndsTheFollowsBothWaysAndHidesTheBlocker) {
    const Session ada = Publisher("ada", "Ada");
    const Session bea = Publisher("bea", "Bea");
    // Follows in both directions, so that the block has two to end.
    Follow(ada, bea.player);
    Follow(bea, ada.player);
    EXPECT_EQ(Call("blockPlayer", bea, {{"targetPlayerId", ada.player}}),
              Json::parse(R"({"success": true, "changed": true})"));
    EXPECT_EQ(Call("blockPlayer", bea, {{"targetPlayerId", ada.player}})["changed"], false);
    EXPECT_EQ(Call("blockPlayer", bea, {{"targetPlayerId", bea.player}}),
              Json::parse(R"({"success": false, "changed": false})"));

    for (const Session& one : {ada, bea}) {
        EXPECT_TRUE(Ids(one, "getFollowersV3").empty() && Ids(one, "getFollowingV3").empty());
    }
    EXPECT_EQ(Follow(ada, bea.player)["success"], false);
    EXPECT_EQ(Follow(bea, ada.player)["success"], false) << "nor the blocker, while the block stands";
    // The blocked player gets the same answer as for a profile that doesn't exist, while the
    // blocker can still read the other's.
    EXPECT_EQ(Profile(ada, bea.player), "NOT_FOUND");
    EXPECT_EQ(Profile(bea, ada.player)["name"], "Ada");
    backend.Restart();
    EXPECT_EQ(Profile(ada, bea.player), "NOT_FOUND") << "a block lasts";
}

TEST_F(SocialGraph, AReportNeedsAReasonOfTenCharactersAboutAnotherPlayer) {
    const Session ada = Publisher("ada", "Ada");
    const auto report = [&](const std::string& target, const std::string& reason) {
        return Call("reportPlayer", ada, {{"targetPlayerId", target}, {"reason", reason}});
    };
    // Spaces at the ends don't count: of these 13 characters, nine are left.
    EXPECT_EQ(report(kMirela, "  123456789  "), "INVALID_ARGUMENT");
    EXPECT_EQ(report(kMirela, "ñññññññññ"), "INVALID_ARGUMENT") << "nine characters in eighteen bytes";
    // The count is in UTF-16 units, of which each of these emoji takes two: 4 × 2 + 1 = 9 here,
    // and 5 × 2 = 10 in the next line.
    EXPECT_EQ(report(kMirela, "😡😡😡😡a"), "INVALID_ARGUMENT") << "nine units of text, as the game counts them";
    EXPECT_EQ(report(kMirela, "😡😡😡😡😡"), Json::parse(R"({"success": true})")) << "ten, as the game counts them";
    // The reason is long enough, so the refusal is about the target.
    EXPECT_EQ(report(ada.player, "Reporting myself"), "INVALID_ARGUMENT");
    EXPECT_EQ(report(kRowan, "Has no profile at all"), "NOT_FOUND");
    // Exactly ten once trimmed, which is enough. The report after it shows that the same player
    // may be reported again.
    EXPECT_EQ(report(kMirela, " 1234567890 "), Json::parse(R"({"success": true})"));
    EXPECT_EQ(report(kMirela, "Said it again"), Json::parse(R"({"success": true})"));
}

}  // namespace
