// Texts stay readable: a long label wraps before it shrinks, and what scrolls keeps clear of the controls over it.
#include <QFont>
#include <QFontInfo>
#include <QJSValue>
#include <QQuickItem>

#include "drive/Commands.h"
#include "drive/FirstLaunchQuiz.h"
#include "support/Testing.h"

namespace {

const QString kFixtures = TEST_FOLDER "/../journeys/fixtures/";

class Readability : public testing::Test {
protected:
    static void SetUpTestSuite() { ui::GameWindow::PrepareProcess(); }

    static void Play(drive::Playthrough& play, const QString& lines) { drive::ExecuteAll(play, lines); }
    // Started, and past the first questions.
    static void Begin(drive::Playthrough& play) {
        play.Stepped().TheGame().Start();
        // Waits until the start screen is gone, as the taps that follow are meant for what lies
        // beneath it.
        Play(play, "tap acceptTerms; tap allowNotifications; " + kPassFirstLaunchQuiz + "; gone startScreen");
    }

    // Throws with the name when nothing is found, so that a missing item is not measured as an
    // empty rectangle.
    static QRectF AreaOf(drive::Playthrough& play, const QString& name) {
        const auto seen = drive::Find(play.Look(), {name});
        return seen ? seen->area : throw Error(name + " is not on the screen");
    }
};

TEST_F(Readability, TheTabsOfTheInsightsKeepTheirTypeSize) {
    drive::Playthrough play({.contentDirs = {kFixtures + "insights"}}, {432, 936});
    Begin(play);
    Play(play, "tap billboard; tap showInsights");
    Play(play, "tap playFromInsights; read viewInsight; tap viewInsight; wait insightPage; advance 1");

    QStringList labels;
    for (const QQuickItem* item : drive::Items(play.Window())) {
        // Climbs from the item to the enclosing insightPage and ends at null for an item outside
        // of one.
        const QQuickItem* tab = item->parentItem();
        while (tab && tab->objectName() != "insightPage") tab = tab->parentItem();
        const QJSValue drawn = item->property("fontInfo").value<QJSValue>();
        // Keeps the label itself: an item that reports a drawn font and carries the same text as
        // its page.
        if (!tab || !drawn.isObject() || item->property("text") != tab->property("text")) continue;
        labels << item->property("text").toString();
        // font holds the size asked for and fontInfo the size drawn, so the two differ once a
        // label has been shrunk to fit.
        EXPECT_EQ(drawn.property("pixelSize").toInt(), item->property("font").value<QFont>().pixelSize())
            << labels.last().toStdString();
    }
    // Without this the loop would also pass if it had found no label.
    EXPECT_THAT(labels, testing::UnorderedElementsAre("How you meet the unknown", "How you love"));
}

TEST_F(Readability, TheEndScreenScrollsBelowItsBackButtonInTheSmallestWindow) {
    drive::Playthrough play({.contentDirs = {kFixtures + "ending"}}, {360, 640});
    Begin(play);
    Play(play, R"(open 2 2; wait "Episode 2 begins."; advance 2; tap continue; wait closeTutorial; advance 1)");
    Play(play, "tap closeTutorial; advance 1; tap closeTutorial; tap closeXpTutorial; advance 3");
    // Both areas are taken before scrolling: the button's to test for overlap, the heading's top
    // to prove that the wheel moved it.
    const QRectF back = AreaOf(play, "closeButtonFirst");
    const double top = AreaOf(play, "episodeCompletedText").top();
    Play(play, "wheel FinalStoryUI 0 -5; advance 2");
    // The heading may have scrolled out of sight altogether, and then there is nothing left to
    // overlap the button.
    if (const auto heading = drive::Find(play.Look(), {"episodeCompletedText"})) {
        EXPECT_LT(heading->area.top(), top) << "the screen has scrolled";
        EXPECT_FALSE(heading->area.intersects(back));
    }
}

// A code read off the screen and typed again on another device must not be set in a face whose signs look alike.
TEST_F(Readability, TheReferralCodeIsShownAndTypedInAFixedWidthFace) {
    drive::Playthrough play({}, {432, 936});
    Begin(play);
    Play(play, "tap rewardsTab; tap eventsTab; tap referralEntry; wait ownReferralCode; advance 1");

    QStringList checked;
    for (const QQuickItem* item : drive::Items(play.Window())) {
        if (item->objectName() != "ownReferralCode" && item->objectName() != "referralCodeField") continue;
        // QFontInfo describes the font that was really matched, so a fixed-width family that is
        // not available and falls back to a proportional one fails here, though the item asked for
        // the right one.
        const QFontInfo drawn(item->property("font").value<QFont>());
        EXPECT_TRUE(drawn.fixedPitch()) << item->objectName().toStdString() << " in " << drawn.family().toStdString();
        checked << item->objectName();
    }
    // Both the code shown and the field to type one in must have been met, or a renamed item would
    // go unchecked.
    EXPECT_THAT(checked, testing::UnorderedElementsAre("ownReferralCode", "referralCodeField"));
}

// The actions of a comment and of its replies sit close together, and each still takes a whole finger.
TEST_F(Readability, TheActionsOfACommentAndItsRepliesTakeAFinger) {
    drive::Playthrough play({}, {432, 936});
    Begin(play);
    Play(play, "tap billboard; tap openComments; tap allComments; tap repliesButton[1]; wait replyRow[2]; advance 1");
    // Actions of a comment come first, then those of its replies, which exist on the screen
    // because the replies were opened above.
    for (const char* action : {"likeButton[1]", "dislikeButton[1]", "repliesButton[1]", "manageButton[1]",
                               "replyButton[1]", "replyManageButton[1]"}) {
        const QRectF area = AreaOf(play, action);
        // The smaller side counts: an area of 100 by 30 fails although it is large.
        EXPECT_GE(std::min(area.width(), area.height()), 44) << action;
    }
}

}  // namespace
