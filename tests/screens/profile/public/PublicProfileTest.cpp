/*
 * Checks the screen that shows another player's profile: loading it, following, blocking and
 * reporting, and how its showcase and head are drawn. Most tests open one of the sample players by
 * id, act, and run the clock until the matching busy or loading property falls. The last two load
 * nothing and hand hand-made records to Bind instead. Results are read from the screen's
 * properties, the toast, the log and the number of backend calls, which shows whether a tap sent
 * anything. An action that fails or is refused must leave the screen as it was and its button
 * free.
 */
#include "../../../server/Players.h"
#include "../../../services/ServicesTest.h"
#include "../PublicProfileLevel.h"
#include "screens/profile/public/PublicProfile.h"
#include "services/account/PlayFabService.h"
#include "ui/widgets/ToastUI.h"

using testing::ElementsAre;

namespace {

// Of the sample players, all but Mirela herself follow her.
constexpr int kMirelasFollowers = 6;

// Shown reads the screen itself and Head its header, which is a separate object with its own
// properties.
class PublicProfileTest : public ServicesTest {
protected:
    PublicProfile& Screen() { return *game.FindUI<PublicProfile>(); }
    QString Shown(const char* name) { return Screen().property(name).toString(); }
    QString Head(const char* name) { return Screen().Header()->property(name).toString(); }
    bool Drawn() { return Screen().property("drawn").toBool(); }
    QString Toast() { return game.FindUI<ToastUI>()->property("message").toString(); }

    // Waits for the load to end, however it ends. A failed load passes here too, so tests that
    // need the profile assert Drawn afterwards.
    void Open(const QString& playerId) {
        Screen().Show(playerId);
        ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Screen().property("loading").toBool(); }, 10));
    }

    // The player's own public profile, which the backend keeps from level 3.
    QString PublishOwnProfile() {
        // The id is returned so that a test can open the player's own page, where the backend
        // refuses a follow or a block.
        ReachAPublicProfile(game);
        return game.Get<PlayFabService>().PlayFabId();
    }

    // Gives the places and not the number of cards, so a gap in the middle can be told from a
    // shorter row.
    QList<int> OccupiedCards() {
        QList<int> places;
        for (const QObject* card : Screen().Showcase()->property("cards").value<QList<QObject*>>()) {
            if (card->property("occupied").toBool()) places << card->property("slot").toInt();
        }
        return places;
    }

    // Places without an achievement are skipped. Each call also checks that the shown tiles look
    // unlocked, so any test that reads the ids makes that check as well.
    QList<int> ShownAchievements() {
        QList<int> ids;
        for (const QObject* tile : Screen().Showcase()->property("achievements").value<QList<QObject*>>()) {
            if (!tile->property("bound").toBool()) continue;
            EXPECT_TRUE(tile->property("unlocked").toBool()) << "a showcase shows its player's unlocks";
            ids << tile->property("achieveId").toInt();
        }
        return ids;
    }

    // Counts from the start of the test, so a later expectation includes the calls of the earlier
    // steps.
    int Calls(const char* function) { return game.Network().Count(function); }
};

}  // namespace

TEST_F(PublicProfileTest, AProfileWithAShowcaseIsDrawnWholeOnceItHasComeAndItsTextsAreTheirAuthors) {
    Launch();
    Screen().Show(kMirela);
    EXPECT_TRUE(Screen().Visible());
    EXPECT_TRUE(Screen().property("loading").toBool());
    // While the request runs the screen is open but has nothing to show; the parts of a profile
    // appear together once it is there.
    EXPECT_FALSE(Drawn());
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Screen().property("loading").toBool(); }, 10));

    ASSERT_TRUE(Drawn());
    EXPECT_EQ(Head("name"), "Mirela Vance");
    EXPECT_EQ(Head("status"), "Collector of moonlit endings 🌙 Rereading The Borrowed Moon, slowly.");
    EXPECT_EQ(Screen().Header()->property("level").toInt(), 12);
    EXPECT_EQ(Shown("followers"), QString::number(kMirelasFollowers));
    EXPECT_EQ(Shown("following"), "2");
    EXPECT_EQ(Shown("completedStories"), "6");
    EXPECT_EQ(Shown("cardsProgress"), "<color #FFFFFF>11</color> / 22");
    EXPECT_EQ(Shown("achievementsProgress"), "<color #FFFFFF>7</color> / 10");
    EXPECT_FALSE(Screen().property("followed").toBool());
    EXPECT_THAT(OccupiedCards(), ElementsAre(0, 1, 2));
    for (const QObject* card : Screen().Showcase()->property("cards").value<QList<QObject*>>())
        EXPECT_TRUE(card->property("picture").toString().startsWith("image://")) << card->property("slot").toInt();
    EXPECT_THAT(ShownAchievements(), ElementsAre(1, 7, 8));
    EXPECT_FALSE(game.log.Contains("PublicProfile:"));

    // Shown again after a hide, it is drawn from what it holds.
    const int loads = Calls("getPublicProfileV3");
    Screen().Back();
    EXPECT_FALSE(Screen().Visible());
    // Show without an id brings back the player already held. The call count taken before the hide
    // has to stay the same.
    Screen().Show();
    game.clock.Advance(1);
    EXPECT_TRUE(Drawn());
    EXPECT_EQ(Head("name"), "Mirela Vance");
    EXPECT_EQ(Calls("getPublicProfileV3"), loads);
}

TEST_F(PublicProfileTest, APrivateOrMissingProfileClosesWithItsToastAndShowsNothingOfIt) {
    Launch();
    const struct {
        const char* player;
        const char* toast;
    } cases[] = {
        {kJuniper, "This profile is private."},
        {kRowan, "This reader's profile is no longer available."},
    };
    for (const auto& expected : cases) {
        Screen().Show(expected.player);
        // The screen closes by itself for both players, so the wait is for it to disappear and not
        // for the loading to end.
        ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Screen().Visible(); }, 10)) << expected.player;
        EXPECT_FALSE(Drawn()) << expected.player;
        EXPECT_EQ(Head("name"), "") << expected.player;
        EXPECT_EQ(Toast(), expected.toast) << expected.player;
    }

    // A player who is gone by the time the screen was closed brings no toast.
    Screen().Show(kMirela);
    game.clock.AdvanceUntil([this] { return !Screen().property("loading").toBool(); }, 10);
    const QString before = Toast();
    Screen().Show(kRowan);
    Screen().Hide();
    game.clock.Advance(3);
    EXPECT_EQ(Toast(), before);
    // A private or missing profile is an ordinary answer, shown as a toast, and is not logged as
    // an error.
    EXPECT_FALSE(game.log.Contains("PublicProfile:"));
}

TEST_F(PublicProfileTest, ShowingAnotherPlayerDropsTheFirstOnesProfileAndItsLateAnswer) {
    Launch();
    Open(kMirela);
    ASSERT_TRUE(Drawn());

    // Mirela's answer comes, Juniper's fails: nothing of Mirela's may stand in for Juniper's.
    game.Network().Fail("getPublicProfileV3", 1, 1);
    Screen().Show(kMirela);
    Screen().Show(kJuniper);
    // Mirela's profile is dropped as soon as another id is asked for, before any answer. The three
    // actions below thus find no profile to act on.
    EXPECT_FALSE(Screen().Profile().has_value());
    Screen().ToggleFollow();
    Screen().BlockPlayer();
    Screen().SubmitReport("Spam in every comment");
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Screen().property("loading").toBool(); }, 10));
    // One call from Open and one from each Show. The overtaken request still went out; its answer
    // is just not used.
    EXPECT_EQ(Calls("getPublicProfileV3"), 3);
    EXPECT_FALSE(Screen().Profile().has_value());
    EXPECT_FALSE(Drawn());
    EXPECT_EQ(Head("name"), "");
    EXPECT_TRUE(game.log.Contains(Format("PublicProfile: unable to load profile '{0}'. ", kJuniper)));
    EXPECT_EQ(Calls("setFollowingV3") + Calls("blockPlayer") + Calls("reportPlayer"), 0)
        << "nothing acts on a player whose profile has not come";

    // The failed look tries again.
    Screen().Retry();
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Screen().Visible(); }, 10));
    EXPECT_EQ(Toast(), "This profile is private.");
}

TEST_F(PublicProfileTest, AFollowIsCountedOnceOnBothSidesAndAFailureOrRefusalChangesNothing) {
    Launch();
    const QString own = PublishOwnProfile();
    Open(kMirela);

    Screen().ToggleFollow();
    // The first tap has set followBusy by now, and a tap in that state sends nothing, hence one
    // call in all.
    Screen().ToggleFollow();  // a double tap
    EXPECT_TRUE(Screen().property("followBusy").toBool());
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Screen().property("followBusy").toBool(); }, 10));
    EXPECT_EQ(Calls("setFollowingV3"), 1);
    EXPECT_TRUE(Screen().property("followed").toBool());
    EXPECT_DOUBLE_EQ(Screen().property("followAlpha").toDouble(), PublicProfile::FollowedBackgroundAlpha);
    // The shown count rises from 6 to 7 along with the button, and the list from the service
    // confirms that the follow was stored.
    EXPECT_EQ(Shown("followers"), QString::number(kMirelasFollowers + 1));
    const auto following = Await(game.Get<SocialProfilesService>().GetFollowingAsync());
    ASSERT_EQ(following.size(), 1);
    EXPECT_EQ(following[0].id, kMirela);

    // A failed unfollow leaves the follow as it was, and the button free again.
    game.Network().Fail("setFollowingV3", 1);
    Screen().ToggleFollow();
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Screen().property("followBusy").toBool(); }, 10));
    EXPECT_TRUE(Screen().property("followed").toBool());
    EXPECT_EQ(Shown("followers"), QString::number(kMirelasFollowers + 1));
    EXPECT_TRUE(game.log.Contains("PublicProfile: unable to update follow state. "));

    Screen().ToggleFollow();
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Screen().property("followBusy").toBool(); }, 10));
    EXPECT_FALSE(Screen().property("followed").toBool());
    EXPECT_DOUBLE_EQ(Screen().property("followAlpha").toDouble(), 1);
    EXPECT_EQ(Shown("followers"), QString::number(kMirelasFollowers));
    EXPECT_TRUE(Await(game.Get<SocialProfilesService>().GetFollowingAsync()).isEmpty());

    // The backend refuses a follow of oneself with a result that is no success: it is no follow.
    game.log.Clear();
    Open(own);
    ASSERT_TRUE(Drawn());
    Screen().ToggleFollow();
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Screen().property("followBusy").toBool(); }, 10));
    EXPECT_FALSE(Screen().property("followed").toBool());
    EXPECT_EQ(Shown("followers"), "0");
    EXPECT_TRUE(game.log.Contains("PublicProfile: unable to update follow state. "));
}

TEST_F(PublicProfileTest, ABlockClosesTheProfileForGoodOnceItSucceeds) {
    Launch();
    const QString own = PublishOwnProfile();
    // Collects the ids the service announces as blocked, which shows that neither a refusal nor a
    // failure is announced.
    QStringList blocked;
    QObject::connect(&game.Get<SocialProfilesService>(), &SocialProfilesService::PlayerBlocked, &Screen(),
                     [&blocked](const QString& id) { blocked << id; });

    // A block of oneself is refused as a result, and the screen stays.
    Open(own);
    Screen().OpenOptions();
    Screen().BlockPlayer();
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Screen().property("blockBusy").toBool(); }, 10));
    EXPECT_TRUE(Screen().Visible());
    EXPECT_TRUE(game.log.Contains(Format("PublicProfile: unable to block player '{0}'. ", own)));
    EXPECT_TRUE(blocked.isEmpty());

    // This failure comes as an error and the refusal above as a result. Both have to end alike:
    // the screen stays and a message is logged.
    game.Network().Fail("blockPlayer", 1);
    Open(kMirela);
    Screen().BlockPlayer();
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Screen().property("blockBusy").toBool(); }, 10));
    EXPECT_TRUE(Screen().Visible());
    EXPECT_TRUE(game.log.Contains(Format("PublicProfile: unable to block player '{0}'. ", kMirela)));

    Screen().OpenOptions();
    Screen().BlockPlayer();
    Screen().BlockPlayer();  // a double tap
    // Unlike the two attempts above, a block that succeeds closes the screen, so the wait is for
    // that.
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Screen().Visible(); }, 10));
    // The refused block, the failed one and the one that worked. The double tap adds nothing, as
    // the first tap was still under way.
    EXPECT_EQ(Calls("blockPlayer"), 3);
    EXPECT_TRUE(Screen().Options()->IsHidden());
    EXPECT_EQ(Toast(), "Blocked. This reader can no longer see your profile or follow you.");
    EXPECT_THAT(blocked, ElementsAre(kMirela));

    // The one who blocked still finds the profile, but follows neither way while the block stands.
    game.log.Clear();
    Open(kMirela);
    ASSERT_TRUE(Drawn());
    // The profile was loaded and drawn, so this tap does reach the backend, which turns it down
    // because of the block.
    Screen().ToggleFollow();
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Screen().property("followBusy").toBool(); }, 10));
    EXPECT_FALSE(Screen().property("followed").toBool());
    EXPECT_TRUE(game.log.Contains("PublicProfile: unable to update follow state. "));
}

TEST_F(PublicProfileTest, AReportNeedsTenCharactersAndKeepsItsDialogOpenWhenItFails) {
    Launch();
    Open(kMirela);
    Screen().OpenOptions();
    Screen().OpenReportDialog();
    EXPECT_TRUE(Screen().Options()->IsHidden());
    EXPECT_TRUE(Screen().property("reportOpen").toBool());

    // Blanks around the reason do not count: the text has 13 characters but only 9 after trimming,
    // one short of the limit.
    EXPECT_FALSE(Screen().IsReasonLongEnough("  123456789  "));
    Screen().SubmitReport("  123456789  ");
    game.clock.Advance(3);
    EXPECT_EQ(Calls("reportPlayer"), 0);
    EXPECT_TRUE(Screen().property("reportOpen").toBool());

    game.Network().Fail("reportPlayer", 1);
    // Exactly ten characters are enough. The request fails, and the dialog stays open so that the
    // report can be sent again.
    Screen().SubmitReport("1234567890");
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Screen().property("reportBusy").toBool(); }, 10));
    EXPECT_TRUE(Screen().property("reportOpen").toBool());
    EXPECT_TRUE(game.log.Contains(Format("PublicProfile: unable to report player '{0}'. ", kMirela)));

    Screen().SubmitReport("1234567890");
    Screen().SubmitReport("1234567890");  // a double tap
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Screen().property("reportBusy").toBool(); }, 10));
    // One call failed and one succeeded; the short reason and the double tap sent nothing.
    EXPECT_EQ(Calls("reportPlayer"), 2);
    EXPECT_FALSE(Screen().property("reportOpen").toBool());
    EXPECT_EQ(Toast(), "Thank you. Your report has been sent.");
    // A report closes just its dialog, while a block closes the whole profile.
    EXPECT_TRUE(Screen().Visible());
}

TEST_F(PublicProfileTest, TheShowcaseFillsOnlyTheOpenedPlacesThatTheGameStillHas) {
    Launch();
    // Makes the screen visible without asking for a player, so that the records below reach it
    // through Bind alone.
    Screen().ChangeVisibilityAsync(true);
    PublicProfileData profile;
    profile.profileId = kMirela;
    // Three cards, of which the second's episode is gone from the gallery; two achievements, one unknown.
    profile.recentCards = {{.slot = 0, .storyId = 2, .episodeId = 1, .cardId = 1},
                           {.slot = 1, .storyId = 2, .episodeId = 99, .cardId = 1},
                           {.slot = 2, .storyId = 4, .episodeId = 1, .cardId = 1}};
    profile.recentAchievements = {{.slot = 0, .achievementId = 2}, {.slot = 1, .achievementId = 9999}};
    // With 3 opened, the card in place 1 is left out and place 2 keeps its card instead of moving
    // up, while the unknown achievement 9999 gets no tile. With 1 opened, just the first place may
    // be filled, and with 0 none, whatever the record lists.
    const struct {
        int openedCards;
        int openedAchievements;
        QList<int> cards;
        QList<int> achievements;
    } cases[] = {
        {3, 3, {0, 2}, {2}},
        {1, 1, {0}, {2}},
        {0, 0, {}, {}},
    };
    for (const auto& expected : cases) {
        profile.openedCardsCount = expected.openedCards;
        profile.openedAchievementsCount = expected.openedAchievements;
        // The same showcase is bound each time with fewer places, so a card left over from the
        // case before would show up here.
        Await(Screen().Bind(profile));
        EXPECT_EQ(OccupiedCards(), expected.cards) << expected.openedCards;
        EXPECT_EQ(ShownAchievements(), expected.achievements) << expected.openedAchievements;
    }
    // The player of this device has not unlocked achievement 2, yet its tile was shown as
    // unlocked: a showcase goes by its owner's record.
    EXPECT_FALSE(PlayerState::IsAchievementUnlocked(2));

    // A record without the player's id is kept, and nothing of it is drawn.
    profile.profileId.clear();
    profile.name = "Nobody";
    Await(Screen().Bind(profile));
    EXPECT_TRUE(Screen().Profile().has_value());
    EXPECT_FALSE(Drawn());
    EXPECT_NE(Head("name"), "Nobody");
}

TEST_F(PublicProfileTest, TheHeadKeepsThePlayersOwnTextsAndNamesTheLeagueByItsTermItsConfigurationOrItsId) {
    // Sapphire is named "Blue" here on purpose. The game also has a term for it, so the case below
    // can tell which of the two is preferred.
    content.Write("Configs/LeaderboardsConfiguration.json",
                  R"({"Leagues": [{"Id": "sapphire", "DisplayName": "Blue"}, {"Id": "opal", "DisplayName": "Opal"}]})");
    Launch();
    Screen().ChangeVisibilityAsync(true);
    // The term wins for sapphire, the configured name serves for opal, which has no term, and an
    // unknown league shows its id. The header is reused, so the colour and icon of sapphire have
    // to be reset to white and none for the leagues after it.
    const struct {
        const char* league;
        const char* text;
        QColor colour;
        bool icon;
    } cases[] = {
        {"sapphire", "Sapphire", QColor("#9DBCFF"), true},
        {"opal", "Opal", Qt::white, false},
        {"nowhere", "nowhere", Qt::white, false},
        {"", "", Qt::white, false},
    };
    PublicProfileData profile;
    profile.profileId = kMirela;
    for (const auto& expected : cases) {
        profile.leagueId = expected.league;
        Await(Screen().Bind(profile));
        EXPECT_EQ(Head("league"), expected.text);
        // Compared through rgb(), which leaves the alpha out, so that just red, green and blue
        // have to agree.
        EXPECT_EQ(Screen().Header()->property("leagueColor").value<QColor>().rgb(), expected.colour.rgb())
            << expected.league;
        EXPECT_EQ(!Head("leagueIcon").isEmpty(), expected.icon) << expected.league;
    }
    game.Device().terms.SetLanguage("de");
    profile.leagueId = "sapphire";
    // The record is bound again after the change of language, and the league's term is then taken
    // in German.
    Await(Screen().Bind(profile));
    EXPECT_EQ(Head("league"), "Saphir");

    // Tags that a player wrote are their text; only the blanks around it go, and a player without a name has one.
    profile.name = " <i>Ada</i> 🌙 ";
    profile.status = "  Reads <b>by</b> night\n";
    Await(Screen().Bind(profile));
    EXPECT_EQ(Head("name"), "<i>Ada</i> 🌙");
    EXPECT_EQ(Head("status"), "Reads <b>by</b> night");
    // A name of nothing but blanks is empty once trimmed and gives way to the placeholder in the
    // current language. An empty status has no placeholder and stays empty.
    profile.name = " ";
    profile.status = " \n ";
    Await(Screen().Bind(profile));
    EXPECT_EQ(Head("name"), "Anonymer Spieler");
    EXPECT_EQ(Head("status"), "");
}
