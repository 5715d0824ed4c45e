/*
 * Drives the star rating popup from a scripted story and checks the links it opens, the events it
 * sends and whether the story goes on afterwards. Ask resets the state, plays the script and
 * leaves the popup on screen; Rate picks stars and submits them; StoryWentOn looks for a variable
 * that the script sets only past its stop. The clock is advanced by hand inside the helpers, so a
 * check made without them sees the popup before its fade has run.
 */
#include "../../services/ServicesTest.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/StateManager.h"
#include "screens/settings/mail/SupportConfiguration.h"
#include "screens/settings/rating/SendRate.h"
#include "screens/startpopups/RateUsPopup.h"
#include "services/analytics/AnalyticsStartup.h"
#include "services/player/GlobalValues.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SendRateTest : public ServicesTest {
protected:
    void SetUp() override {
        // The first @stop holds the story behind the popup, so "after" becomes 1 only if something
        // resumes the player past it.
        content.Write("Scripts/asking.story", "@showUI SendRate\n@stop\n@set after = 1\n@stop\n");
        Launch();
        StartAnalytics();
        game.platform.links.hasBrowser = true;
    }

    // Plays the story up to its question, and lets the popup come to rest unless told otherwise.
    void Ask(double seconds = 1) {
        Await(game.Get<novel::StateManager>().ResetStateAsync());
        Await(game.Get<novel::ScriptPlayer>().PreloadAndPlayAsync("asking"));
        game.clock.Advance(seconds);
        // A fatal assertion in a helper ends only the helper: the calling test still runs on after
        // a failure here.
        ASSERT_TRUE(Rate().Visible());
    }

    // Shares its name with the accessor below: with a number it picks and submits, without one it
    // returns the popup. The second on the clock lets a closing popup disappear.
    void Rate(int stars) {
        Rate().SetStarValue(stars);
        Rate().SendMaxRate();
        game.clock.Advance(1);
    }

    SendRate& Rate() { return *game.FindUI<SendRate>(); }
    bool StoryWentOn() { return GlobalValues::ReadText("after") == "1"; }

    // Each sent event as "story episode rating".
    QStringList Sent(const QString& event) {
        // Events go out with a delay, so time has to pass before the delivered ones are read.
        game.clock.Advance(3);
        QStringList sent;
        for (const auto& properties : game.Network().DeliveredEvents(event)) {
            // An event without a rating ends in "-": a skip in episode 7 reads "asking 7 -", four
            // stars in episode 0 read "asking 0 4".
            sent << QStringList{properties["story_name"], properties["episode_name"], properties.value("rating", "-")}
                        .join(" ");
        }
        return sent;
    }
};

TEST_F(SendRateTest, FourStarsOpenTheStoreAndGoOnWithTheStory) {
    Ask();
    Rate().SendMaxRate();
    EXPECT_TRUE(Rate().Visible()) << "no star was picked";
    Rate(4);
    EXPECT_THAT(game.platform.links.opened, ElementsAre(game.Get<RateUsConfiguration>().storePageUrl));
    EXPECT_FALSE(Rate().Visible());
    EXPECT_TRUE(StoryWentOn());
    EXPECT_THAT(Sent("rateus_popup_shown"), ElementsAre("asking 0 -"));
    EXPECT_THAT(Sent("rateus_popup_rated"), ElementsAre("asking 0 4"));
}

TEST_F(SendRateTest, FewerStarsAskWhyAndKeepTheStoryStoppedUntilClosedWithoutASkip) {
    Ask();
    Rate(3);
    EXPECT_TRUE(Rate().WhySoLow());
    EXPECT_TRUE(Rate().Visible());
    EXPECT_THAT(game.platform.links.opened, IsEmpty());
    // A longer wait shows that the open question holds the story, not a fade that has yet to
    // finish.
    game.clock.Advance(5);
    EXPECT_FALSE(StoryWentOn());
    // The stars stay as they were behind the question.
    Rate().SetStarValue(5);
    EXPECT_EQ(Rate().StarValue(), 3);

    Rate().WriteToSupport();
    game.clock.Advance(1);
    EXPECT_FALSE(Rate().Visible());
    EXPECT_TRUE(StoryWentOn());
    ASSERT_EQ(game.platform.links.opened.size(), 1);
    EXPECT_TRUE(game.platform.links.opened[0].startsWith(
        "mailto:" + game.Get<SupportConfiguration>().supportButtonAddress + "?subject="));
    EXPECT_THAT(Sent("rateus_popup_rated"), ElementsAre("asking 0 3"));

    // Asked again, it starts at the stars; a skip after a rating in its life is not told.
    Ask();
    EXPECT_FALSE(Rate().WhySoLow());
    EXPECT_EQ(Rate().StarValue(), 0);
    Rate().Skip();
    EXPECT_THAT(Sent("rateus_popup_skipped"), IsEmpty());
}

TEST_F(SendRateTest, ASkipIsToldWithTheEpisodeAndNeitherItNorAnEarlyCloseLosesTheStory) {
    // This stored number is what the events report as the episode; the tests that leave it unset
    // get 0.
    game.Device().preferences.SetInt("book1", 7);
    Ask(0);
    // Before it has faded in, the story has not yet reached its stop.
    Rate().Skip();
    // The first skip has no effect: a second later the popup is still up, and only the next skip
    // closes it. Exactly one skip event comes of the two calls.
    game.clock.Advance(1);
    EXPECT_TRUE(Rate().Visible());
    Rate().Skip();
    game.clock.Advance(1);
    EXPECT_FALSE(Rate().Visible());
    EXPECT_TRUE(StoryWentOn());
    EXPECT_THAT(Sent("rateus_popup_skipped"), ElementsAre("asking 7 -"));
}

TEST_F(SendRateTest, ClosingWhileTheStoryPlaysOnRestartsNothing) {
    // With wait:false the player runs on to the text line while the popup is open, so closing it
    // has no stopped story to resume. An extra resume would move the played index or set "after".
    content.Write("Scripts/asking.story", "@showUI SendRate wait:false\nA line to read.\n@stop\n@set after = 1\n");
    Ask();
    auto& player = game.Get<novel::ScriptPlayer>();
    ASSERT_TRUE(player.Playing());
    const int index = player.PlayedIndex();
    Rate().OnCloseButtonClick();
    game.clock.Advance(1);
    EXPECT_FALSE(Rate().Visible());
    EXPECT_EQ(player.PlayedIndex(), index);
    EXPECT_FALSE(StoryWentOn());
}

}  // namespace
