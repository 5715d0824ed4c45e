// Public profiles as several players' games publish and read them, and the sample players a new backend starts with.

#include <nlohmann/json.hpp>

#include "Players.h"

namespace {

class PublicProfiles : public Players {};

TEST_F(PublicProfiles, APlayerPublishesFromLevelThreeByTheBackendsOwnCount) {
    const Session ada = LogIn("ada");
    const Json notYet = Json::parse(R"({"success": true, "eligible": false, "created": false})");
    // The payload claims level 40 and 99,999 XP, yet the backend finds the player not eligible.
    // That is an ordinary result with `success` true, not an error.
    EXPECT_EQ(Publish(ada), notYet) << "whatever level the game claims";
    Call("getPlayerExperienceV3", ada, {{"clientLifetimeXp", 0}});
    EXPECT_EQ(Publish(ada), notYet);
    EXPECT_EQ(Profile(ada, ada.player), "NOT_FOUND");

    ReachLevelThree(ada);
    EXPECT_EQ(Publish(ada)["created"], true);
    // A second publish updates the profile instead of creating one, hence `created` false and the
    // new avatar in what is read below.
    EXPECT_EQ(Publish(ada, {{"avatarId", 4}}), Json::parse(R"({"success": true, "eligible": true, "created": false})"));
    // Level 3 and 300 XP come from the three grants of 100, not from the payload's 40 and 99,999.
    // The other figures are the payload's own.
    Json expected = Json::parse(R"({"id": "", "profileId": "", "displayName": "Ada 🌙", "name": "Ada 🌙",
        "level": 3, "isFollowing": false, "isPrivate": false, "avatarId": 4, "frameId": 27, "leagueId": "moonstone",
        "weeklyXp": 0, "lifetimeXp": 300,
        "followersCount": 0, "followingCount": 0, "status": "Reads <b>by</b> night", "completedStoriesCount": 2,
        "openedCardsCount": 5, "totalCardsCount": 14, "openedAchievementsCount": 1, "totalAchievementsCount": 10,
        "recentCards": [{"slot": 0, "storyId": 2, "episodeId": 1, "cardId": 3}],
        "recentAchievements": [{"slot": 0, "achievementId": 7}]})");
    // The backend hands out the id at login, so it can only be filled in here.
    expected["id"] = expected["profileId"] = ada.player;
    EXPECT_EQ(Profile(ada, ada.player), expected);

    const Session bea = LogIn("bea");
    EXPECT_EQ(Profile(bea, ada.player), expected) << "a public profile is the same to all";
    EXPECT_EQ(Profile(bea, "0123456789ABCDEF"), "NOT_FOUND");
}

TEST_F(PublicProfiles, TheTicketMustBelongToThePlayerItNames) {
    const Session ada = LogIn("ada");
    // Ada could publish from here on, so the `NOT_FOUND` at the end is due to the refused tickets
    // and not to her level.
    ReachLevelThree(ada);
    const Session bea = LogIn("bea");
    for (const char* function : {"ensurePublicProfileV3", "getPublicProfileV3"}) {
        // Holds no profile fields, yet the first two calls fail over the ticket: it is checked
        // before the rest of the data.
        const Json data = {{"targetPlayerId", ada.player}};
        EXPECT_EQ(Call(function, {ada.player, bea.ticket}, data), "PERMISSION_DENIED") << function;
        EXPECT_EQ(Call(function, {ada.player, "forged"}, data), "UNAUTHENTICATED") << function;
        EXPECT_EQ(Call(function, {"", ada.ticket}, data), "INVALID_ARGUMENT") << function;
    }
    EXPECT_EQ(Profile(ada, ada.player), "NOT_FOUND") << "nothing was published in Ada's name";
}

TEST_F(PublicProfiles, APrivateProfileShowsOthersOnlyHowAListShowsThePlayer) {
    const Session ada = LogIn("ada");
    ReachLevelThree(ada);
    Publish(ada, {{"isPrivate", true}});
    const Session bea = LogIn("bea");
    const Json seen = Profile(bea, ada.player);
    // Compared whole, so a status, a count or a card that slipped through to another player would
    // fail the test.
    Json expected = Json::parse(R"({"id": "", "profileId": "", "displayName": "Ada 🌙", "name": "Ada 🌙", "level": 3,
        "isFollowing": false, "isPrivate": true, "avatarId": 3, "frameId": 27, "leagueId": "moonstone", "weeklyXp": 0})");
    expected["id"] = expected["profileId"] = ada.player;
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(Profile(ada, ada.player)["status"], "Reads <b>by</b> night") << "its owner sees it whole";
    EXPECT_EQ(Profile(bea, kJuniper)["isPrivate"], true);
    EXPECT_FALSE(Profile(bea, kJuniper).contains("status"));

    Publish(ada, {{"isPrivate", false}});
    // The count comes from the payload that is sent again here, and Bea sees it as soon as the
    // profile is public.
    EXPECT_EQ(Profile(bea, ada.player)["openedCardsCount"], 5);
}

TEST_F(PublicProfiles, WhatNoProfileMayHoldIsRefusedAndChangesNothing) {
    const Session ada = LogIn("ada");
    ReachLevelThree(ada);
    Publish(ada);
    const Json before = Profile(ada, ada.player);
    // A valid card. The entries below spoil it in one way each, or repeat it too often.
    const Json card = {{"slot", 0}, {"storyId", 2}, {"episodeId", 1}, {"cardId", 1}};
    const Json refused[] = {
        {{"username", ""}},
        {{"username", std::string(257, 'a')}},
        {{"username", 7}},
        {{"status", std::string(513, 'a')}},
        {{"avatarId", -1}},
        {{"frameId", "27"}},
        {{"openedCardsCount", -5}},
        {{"recentCards", {card, card, card, card}}},
        {{"recentCards", {Merged(card, {{"slot", 3}})}}},
        {{"recentCards", {Merged(card, {{"cardId", nullptr}})}}},
        {{"recentAchievements", {{{"slot", 0}}}}},
        {{"recentAchievements", "none"}},
    };
    for (const Json& changes : refused) {
        // A valid change of avatar goes along with the bad field, except where the avatar is
        // itself the bad field. If the backend stored the good part of a refused payload, the
        // comparison below would find avatar 5 in place of 3.
        EXPECT_EQ(Publish(ada, Merged({{"avatarId", 5}}, changes)), "INVALID_ARGUMENT") << changes.dump();
    }
    EXPECT_EQ(Profile(ada, ada.player), before);
}

TEST_F(PublicProfiles, TheSamplePlayersAreThereFromTheFirstStartAndOnlyOnce) {
    const Session ada = LogIn("ada");
    // The second round reads after a restart. Samples added again would show there, for instance
    // as more than six followers.
    for (int start = 0; start < 2; ++start) {
        const Json mirela = Profile(ada, kMirela);
        EXPECT_EQ(mirela["name"], "Mirela Vance");
        EXPECT_EQ(mirela["followersCount"], 6);
        EXPECT_EQ(mirela["followingCount"], 2);
        EXPECT_EQ(mirela["recentCards"].size(), 3);
        EXPECT_EQ(mirela["frameId"], 31);
        backend.Restart();
    }
    EXPECT_EQ(Profile(ada, kRowan), "NOT_FOUND") << "a player who follows, but has not published";

    // The new content no longer has Mirela, and its only player has an empty username, which no
    // profile may hold. The restart must cope with that and leave the stored samples alone.
    backend.ReplaceContent("backend/players.json", R"({"players": [{"id": "X", "profile": {"username": ""}}]})");
    backend.Restart();
    EXPECT_EQ(Profile(ada, kMirela)["name"], "Mirela Vance") << "the samples of before stay";
}

}  // namespace
