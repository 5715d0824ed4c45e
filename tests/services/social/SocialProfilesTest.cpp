// The social service over a network that answers when the test says, on the player services it reads.

#include <nlohmann/json.hpp>

#include "SocialTest.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/social/SocialProfilesService.h"

namespace {

using testing::ElementsAre;

// Six cards in two stories, and five achievements that nothing unlocks by itself.
constexpr auto kGallery = R"({"allArtsCount": 40, "galleryStoryItems": [
    {"storyId": 2, "episodes": [{"episodeId": 1, "artItems": [{"id": 1}, {"id": 2}, {"id": 3}]},
                                {"episodeId": 2, "artItems": [{"id": 1}]}]},
    {"storyId": 5, "episodes": [{"episodeId": 1, "artItems": [{"id": 4}, {"id": 7}]}]}]})";
constexpr auto kAchievements = R"({"achievements": [
    {"id": 10, "type": "RestartNovel", "goal": 99}, {"id": 11, "type": "RestartNovel", "goal": 99},
    {"id": 12, "type": "RestartNovel", "goal": 99}, {"id": 13, "type": "RestartNovel", "goal": 99},
    {"id": 14, "type": "RestartNovel", "goal": 99}]})";

class SocialProfilesTest : public SocialTest {
protected:
    SocialProfilesTest() {
        // Both files are written before Start, so that the services find them when they come up.
        // The totals in the published profile follow from them: 40 is the stated allArtsCount and
        // not the six cards listed, and 5 is the number of achievements.
        configs.Write("Configs/GalleryConfiguration.json", kGallery);
        configs.Write("Configs/AchievementsConfiguration.json", kAchievements);
        Start();
    }

    // Adds up the requests to every function named here. Tests that expect zero calls rely on the
    // list being complete: a social function left out of it could be called without their
    // noticing.
    qsizetype SocialCalls() const {
        static const QStringList kFunctions = {"ensurePublicProfileV3", "getFollowersV3",     "getFollowingV3",
                                               "setFollowingV3",        "getPublicProfileV3", "blockPlayer",
                                               "reportPlayer"};
        qsizetype calls = 0;
        for (const QString& function : kFunctions) calls += Sent(function).size();
        return calls;
    }
};

TEST_F(SocialProfilesTest, EveryRequestCarriesThePlayerAsTheDeviceHoldsThemThen) {
    LogIn();
    PlayerState::SetPlayerLevel(4);
    PlayerState::SetPlayerTotalExp(420);
    // A zero-width space is not white space to QString::trimmed, so a plain trim would stop at it
    // and leave the two spaces behind it in place. The name has to go out as "Ada Moon".
    PlayerState::SetPlayerName(QString(QChar(0x200B)) + "  Ada Moon ");
    PlayerState::SetPlayerBio("Reads by moonlight");
    PlayerState::SetIsPrivateProfile(true);
    PlayerState::SetSelectedPlayerIcon(6);
    PlayerState::SetSelectedPlayerIconFrame(27);
    PlayerState::SetCompletedNovelsCount(2);
    // The cards are unlocked in exactly descending order, and so are the achievements below. The
    // profile carries the three lowest of each, ascending, in slots 0 to 2: cards 2 and 3 of
    // episode 1, then card 1 of episode 2, all from story 2. An order taken from the unlocking
    // would therefore show.
    for (const auto [story, episode, card] : {std::tuple(5, 1, 7), {5, 1, 4}, {2, 2, 1}, {2, 1, 3}, {2, 1, 2}}) {
        PlayerState::SetUnlockArt(story, episode, card);
    }
    for (const int achievement : {14, 13, 12, 11}) PlayerState::UnlockAchievement(achievement);
    // From here on the values must come from what the device stored. At level 4 the start also
    // publishes by itself, which is why the request examined below is the last one.
    Restart();
    network.AlwaysAnswer("/ensurePublicProfileV3", 200, R"({"result": {"success": true}})");
    Await(Social().EnsurePublicProfileAsync());

    const Json sent = Sent("ensurePublicProfileV3").last();
    QStringList keys;
    for (const auto& [key, value] : sent.items()) keys << QString::fromStdString(key);
    EXPECT_THAT(keys, ElementsAre("playerId", "sessionTicket", "isDebugBuild", "username", "status", "isPrivate",
                                  "playerLevel", "lifetimeXp", "avatarId", "frameId", "completedStoriesCount",
                                  "openedCardsCount", "totalCardsCount", "openedAchievementsCount",
                                  "totalAchievementsCount", "recentCards", "recentAchievements"));
    // Comparing the dumped text also holds the order of the fields fixed. Parsing the expected
    // text first removes its line breaks and spacing, which would otherwise never match.
    EXPECT_EQ(sent.dump(), Json::parse(R"({"playerId": "ADA", "sessionTicket": "ticket-ADA", "isDebugBuild": false,
        "username": "Ada Moon", "status": "Reads by moonlight", "isPrivate": true, "playerLevel": 4, "lifetimeXp": 420,
        "avatarId": 6, "frameId": 27, "completedStoriesCount": 2, "openedCardsCount": 5, "totalCardsCount": 40,
        "openedAchievementsCount": 4, "totalAchievementsCount": 5,
        "recentCards": [{"storyId": 2, "episodeId": 1, "cardId": 2, "slot": 0},
                        {"storyId": 2, "episodeId": 1, "cardId": 3, "slot": 1},
                        {"storyId": 2, "episodeId": 2, "cardId": 1, "slot": 2}],
        "recentAchievements": [{"slot": 0, "achievementId": 11}, {"slot": 1, "achievementId": 12},
                               {"slot": 2, "achievementId": 13}]})")
                               .dump());

    // Built afresh: what changed since goes out with the next request.
    PlayerState::SetPlayerName("Your name");
    PlayerState::SetIsPrivateProfile(false);
    Await(Social().EnsurePublicProfileAsync());
    // "Your name" counts as having no name, so the placeholder goes out instead of the text
    // itself.
    EXPECT_EQ(Sent("ensurePublicProfileV3").last()["username"], "Anonymous Player");
    EXPECT_EQ(Sent("ensurePublicProfileV3").last()["isPrivate"], false);
}

TEST_F(SocialProfilesTest, BelowLevelThreeThereIsNoOwnProfileToAskFor) {
    LogIn();
    PlayerState::SetPlayerLevel(2);
    // Nothing is answered here: below level three both tasks finish by themselves with an empty
    // result instead of an error. A caller has to look at eligible or at the empty name to notice.
    const auto ensured = Await(Social().EnsurePublicProfileAsync());
    EXPECT_FALSE(ensured.success || ensured.eligible || ensured.created);
    const auto own = Await(Social().GetOwnPublicProfileAsync());
    EXPECT_TRUE(own.name.isEmpty() && own.followersCount == 0 && own.recentCards.isEmpty());
    EXPECT_EQ(SocialCalls(), 0);

    // Three is the first level that counts, and the check is made on each call, so no restart is
    // needed after the change.
    PlayerState::SetPlayerLevel(3);
    const auto ownLater = Social().GetOwnPublicProfileAsync();
    Answer("getPublicProfileV3", R"({"id": "ADA", "followersCount": 7})");
    EXPECT_EQ(Await(ownLater).followersCount, 7);
    // The player's own profile is read through the same function as anybody else's, with their own
    // id as the target.
    EXPECT_EQ(Sent("getPublicProfileV3").last()["targetPlayerId"], "ADA");
    const auto ensuredLater = Social().EnsurePublicProfileAsync();
    Answer("ensurePublicProfileV3", R"({"success": true, "eligible": true, "created": true})");
    EXPECT_TRUE(Await(ensuredLater).created);
}

TEST_F(SocialProfilesTest, RequestsThatCannotBeRightFailInTheirTaskWithoutACall) {
    // Without this the level check would answer first with an empty result, and the missing
    // session would never be reported.
    PlayerState::SetPlayerLevel(3);
    constexpr auto kNoSession = "A valid PlayFab session is required for social requests.";
    EXPECT_EQ(Outcome(Social().GetFollowersAsync()), kNoSession);
    EXPECT_EQ(Outcome(Social().EnsurePublicProfileAsync()), kNoSession);
    EXPECT_EQ(Outcome(Social().GetOwnPublicProfileAsync()),
              "A valid PlayFab ID is required to load the current social profile.");
    // The same missing session must not throw out of a plain notification, which has no task to
    // carry an error. The zero calls counted below include this one.
    Social().NotifyOwnProfileChanged();

    LogIn();
    constexpr auto kNoTarget = "targetPlayerId: Target player ID is required.";
    constexpr auto kShortReason = "reason: Report reason must contain at least 10 characters.";
    EXPECT_EQ(Outcome(Social().SetFollowingAsync(" ", true)), kNoTarget);
    EXPECT_EQ(Outcome(Social().GetPublicProfileAsync("")), kNoTarget);
    EXPECT_EQ(Outcome(Social().BlockPlayerAsync("\t")), kNoTarget);
    EXPECT_EQ(Outcome(Social().ReportPlayerAsync(" ", "Unkind words in a bio")), kNoTarget);
    // Twelve characters as typed, but nine once the spaces around them are gone, so the length is
    // taken after trimming.
    EXPECT_EQ(Outcome(Social().ReportPlayerAsync("BEA", " 123456789  ")), kShortReason);
    // Nine characters that take 18 bytes in UTF-8: the limit counts characters and not bytes.
    EXPECT_EQ(Outcome(Social().ReportPlayerAsync("BEA", QString(9, QChar(0x00E9)))), kShortReason);
    EXPECT_EQ(SocialCalls(), 0);

    // Exactly ten characters after trimming, the shortest reason accepted. It is sent trimmed as
    // well, and an answer of null is enough for success.
    const auto report = Social().ReportPlayerAsync("BEA", "  1234567890 ");
    Answer("reportPlayer", "null");
    EXPECT_EQ(Outcome(report), "done");
    EXPECT_EQ(Sent("reportPlayer").last()["reason"], "1234567890");
    EXPECT_EQ(Sent("reportPlayer").last()["targetPlayerId"], "BEA");
}

TEST_F(SocialProfilesTest, ThePlayersOwnRowsShowTheNameAndLookOfTheDevice) {
    LogIn();
    PlayerState::SetPlayerLevel(3);
    PlayerState::SetPlayerName("Ada");
    PlayerState::SetSelectedPlayerIcon(3);
    PlayerState::SetSelectedPlayerIconFrame(26);
    const auto followers = Social().GetFollowersAsync();
    Answer("getFollowersV3", R"({"players": [
        {"id": "ADA", "name": "Old", "displayName": "Old", "avatarId": 1, "frameId": 1, "level": 3},
        {"id": "", "profileId": "ADA", "name": "Old", "avatarId": 1},
        {"id": "BEA", "profileId": "BEA", "name": "Bea", "displayName": "Bea", "avatarId": 9, "frameId": 30,
         "isFollowing": true, "isPrivate": true, "leagueId": "gold", "weeklyXp": 40, "lifetimeXp": 900}]})");
    const auto rows = Await(followers);
    ASSERT_EQ(rows.size(), 3);
    // The first row is recognised by its id, the second by its profileId, as its id is empty. Both
    // take name, avatar and frame from the device, because the backend may still hold an older
    // publication.
    for (const auto& own : {rows[0], rows[1]}) {
        EXPECT_EQ(own.name, "Ada");
        EXPECT_EQ(own.displayName, "Ada");
        EXPECT_EQ(own.avatarId, 3);
        EXPECT_EQ(own.frameId, 26);
    }
    EXPECT_EQ(rows[0].level, 3);
    // Somebody else's row must pass through untouched. Comparing the whole record as text also
    // covers the fields not named here, which must hold their defaults.
    EXPECT_EQ(ToJsonText(rows[2]), ToJsonText(SocialPlayerData{.id = "BEA",
                                                               .profileId = "BEA",
                                                               .displayName = "Bea",
                                                               .name = "Bea",
                                                               .leagueId = "gold",
                                                               .isFollowing = true,
                                                               .isPrivate = true,
                                                               .avatarId = 9,
                                                               .frameId = 30,
                                                               .weeklyXp = 40,
                                                               .lifetimeXp = 900}));

    const auto following = Social().GetFollowingAsync();
    Answer("getFollowingV3", "{}");
    // An answer without a list of players reads as an empty list and not as an error.
    EXPECT_TRUE(Await(following).isEmpty());

    const auto own = Social().GetOwnPublicProfileAsync();
    Answer("getPublicProfileV3", R"({"profileId": "ADA", "name": "Old", "status": "Hi", "recentCards":
        [{"slot": 1, "storyId": 2, "episodeId": 1, "cardId": 3}], "recentAchievements": [{"slot": 0, "achievementId": 12}]})");
    const auto profile = Await(own);
    EXPECT_EQ(profile.name, "Ada");
    // Only the name and look are replaced by the device's: the status stays as the backend gave
    // it, although no bio was set here.
    EXPECT_EQ(profile.status, "Hi");
    ASSERT_EQ(profile.recentCards.size(), 1);
    EXPECT_EQ(profile.recentCards[0].cardId, 3);
    EXPECT_EQ(profile.recentAchievements.value(0).achievementId, 12);
}

TEST_F(SocialProfilesTest, FollowsAndBlocksTellOnlyOfWhatChanged) {
    LogIn();
    QList<int> deltas;
    QStringList blocked;
    QObject::connect(&Social(), &SocialProfilesService::FollowingCountChanged, [&](int delta) { deltas << delta; });
    QObject::connect(&Social(), &SocialProfilesService::PlayerBlocked, [&](const QString& id) { blocked << id; });
    const struct {
        bool follow;
        const char* answer;
    } follows[] = {
        {true, R"({"success": true, "changed": true, "isFollowing": true, "followersCount": 5})"},
        {true, R"({"success": true, "changed": false, "isFollowing": true})"},
        {false, R"({"success": false, "changed": true})"},
        {false, R"({"success": true, "changed": true, "isFollowing": false})"},
        {false, "null"},
    };
    for (const auto& [follow, answer] : follows) {
        const auto result = Social().SetFollowingAsync("BEA", follow);
        Answer("setFollowingV3", answer);
        Await(result);
        EXPECT_EQ(Sent("setFollowingV3").last()["follow"], follow);
    }
    // Of the five answers only the first and the fourth count, as +1 and -1. The second changed
    // nothing, the third reports a change but no success, and null reads as neither.
    EXPECT_EQ(deltas, QList({1, -1}));

    for (const char* answer : {R"({"success": false})", R"({"success": true, "changed": false})"}) {
        const auto result = Social().BlockPlayerAsync("BEA");
        Answer("blockPlayer", answer);
        Await(result);
    }
    // Unlike a follow, a block is told even when the answer says that nothing changed, since the
    // player is blocked either way. Only the answer without success stays silent.
    EXPECT_EQ(blocked, QStringList({"BEA"}));
    EXPECT_EQ(Sent("blockPlayer").last()["targetPlayerId"], "BEA");
}

TEST_F(SocialProfilesTest, AFunctionsRefusalPassesAsItCameAndAnUnreadableAnswerNamesTheFunction) {
    LogIn();
    const auto missing = Social().GetPublicProfileAsync("NOBODY");
    network.Answer("/getPublicProfileV3", 404, R"({"error": {"status": "NOT_FOUND", "message": "No such player."}})");
    EXPECT_EQ(Outcome(missing), "function error NOT_FOUND");
    const auto report = Social().ReportPlayerAsync("BEA", "Spam in every comment");
    network.Answer("/reportPlayer", 0);
    EXPECT_EQ(Outcome(report), "function error ConnectionError");

    // A text in place of the record, a word for a number and a number for a list: each must fail
    // the read as a whole rather than leave a half-filled profile.
    for (const char* unreadable : {R"("a profile")", R"({"level": "high"})", R"({"recentCards": 3})"}) {
        const auto profile = Social().GetPublicProfileAsync("BEA");
        Answer("getPublicProfileV3", unreadable);
        try {
            Await(profile);
            ADD_FAILURE() << unreadable;
        } catch (const Error& error) {
            EXPECT_EQ(error.Message(), "Firebase function 'getPublicProfileV3' failed.");
            EXPECT_THROW(std::rethrow_if_nested(error), JsonError) << unreadable;
        }
    }
}

TEST_F(SocialProfilesTest, EditsDuringAPublicationLeadToExactlyOneMoreWithTheNewestState) {
    LogIn();
    PlayerState::SetPlayerLevel(3);
    int edits = 0;
    QObject::connect(&Social(), &SocialProfilesService::OwnProfileChanged, [&] { ++edits; });
    // With nothing under way this sends the first publication at once. The three edits in the loop
    // come while it is still unanswered; each raises the signal, but none sends a request of its
    // own.
    Social().NotifyOwnProfileChanged();
    EXPECT_EQ(edits, 1) << "before anything else";
    for (const char* bio : {"One", "Two", "Three"}) {
        PlayerState::SetPlayerBio(bio);
        Social().NotifyOwnProfileChanged();
    }
    EXPECT_EQ(edits, 4);
    ASSERT_EQ(Sent("ensurePublicProfileV3").size(), 1);
    // The failure ends the first publication, and the single one owed for the three edits starts
    // right away, with no move of the clock. It is built at that moment, hence the bio "Three".
    network.Answer("/ensurePublicProfileV3", 503);
    ASSERT_EQ(Sent("ensurePublicProfileV3").size(), 2) << "a failure is only logged";
    EXPECT_EQ(Sent("ensurePublicProfileV3").last()["status"], "Three");
    Answer("ensurePublicProfileV3", R"({"success": true})");
    // A whole minute passes without a further request, so neither the failure nor the folded edits
    // leave another publication behind.
    device.clock.Advance(60);
    EXPECT_EQ(Sent("ensurePublicProfileV3").size(), 2);

    // Shows that the service is idle again: a new edit sends a request at once, the third in all.
    Social().NotifyOwnProfileChanged();
    Answer("ensurePublicProfileV3", R"({"success": true})");
    EXPECT_EQ(Sent("ensurePublicProfileV3").size(), 3);
    EXPECT_TRUE(log.Contains("SocialProfilesService: unable to sync changed public profile. "));
}

TEST_F(SocialProfilesTest, EachStartPublishesTheProfileFromLevelThreeOn) {
    LogIn();
    // The player is still below level three at this start, so nothing is sent.
    Restart();
    EXPECT_EQ(SocialCalls(), 0);
    PlayerState::SetPlayerLevel(3);
    // The login is not repeated: the start itself publishes, with the session and the level kept
    // from before.
    Restart();
    ASSERT_EQ(Sent("ensurePublicProfileV3").size(), 1);
    EXPECT_EQ(Sent("ensurePublicProfileV3").last()["playerLevel"], 3);
    // A failure at the start reaches no caller and shows only in the log, under a different text
    // than a failed publication after an edit.
    network.Answer("/ensurePublicProfileV3", 500);
    EXPECT_TRUE(log.Contains("SocialProfilesService: unable to sync public profile on login. "));
}

}  // namespace
