/*
 * Drives the quiz popup as a player would, by buttons and by drags, and checks it through its
 * state, the diamonds balance and the analytics events that reach the network. The fixture
 * launches the game and starts analytics before a test body runs. Start then deals the story cards
 * and moves past the introduction, and answers take cards off the top of the stack until the end
 * page pays. Time moves only as the tests advance the game's clock, so flights, the bar's slides
 * and event delivery need an advance before they can be checked.
 */
#include "../../services/ServicesTest.h"
#include "screens/quiz/QuizPopup.h"
#include "services/analytics/AnalyticsStartup.h"
#include "services/foundation/StringExtensions.h"
#include "services/player/GlobalValues.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Handed to the drag calls as the screen's width, which makes a share of 0.2 a shift of 86.4.
constexpr double kWidth = 432;

class QuizPopupTest : public ServicesTest {
protected:
    void SetUp() override {
        Launch();
        StartAnalytics();
    }

    QuizPopup& Quiz() { return *game.FindUI<QuizPopup>(); }
    // The bar is reached through a property, and a missing or differently typed one would give a
    // null pointer here.
    SlidingCurrencyBar& Bar() { return *Quiz().property("diamondsBar").value<SlidingCurrencyBar*>(); }
    static const QList<Story>& Stories() { return StoriesStateExtensions::Catalogue().stories; }
    // Events carry the converted title, so expected names must go through the same conversion.
    static QString Name(const Story& story) { return StringExtensions::ToAnalyticsName(story.title); }

    // Shown, past its introduction.
    void Start() {
        // TestInit deals the cards and opens the introduction, so it has to come before the two
        // switches that replace the introduction with the quiz.
        Quiz().TestInit();
        Quiz().ChangeVisibilityStartPopup(false);
        Quiz().ChangeVisibilityQuizPopup(true);
    }
    // CurrentStory is null once the last card is answered, which is read here as an empty title.
    QString Current() { return Quiz().CurrentStory() ? Quiz().CurrentStory()->ShownStory().title : ""; }
    qsizetype Dealt() { return std::ranges::count_if(Quiz().Cards(), &QuizStory::IsDealt); }
    // The stories that the events of that name have named so far; "" for one without a story.
    QStringList Sent(const QString& event) {
        // Events are not delivered at once; three seconds let those still waiting go out. A test
        // that calls this therefore also moves every running animation on.
        game.clock.Advance(3);
        QStringList names;
        for (const auto& sent : game.Network().DeliveredEvents(event)) names << sent.value("story_name");
        return names;
    }
    // Unlike Sent, this does not move the clock and sees only what is delivered already, so call
    // Sent first.
    QStringList FirstTimes(const QString& event) {
        QStringList firsts;
        for (const auto& sent : game.Network().DeliveredEvents(event)) firsts << sent["first_time_shown"];
        return firsts;
    }
    // Leaves the finger down, so the caller ends the drag itself, at the same x. The start at 100
    // cancels out: only the distance counts, and a negative share drags to the left.
    void Drag(QuizStory& card, double share) {
        card.BeginDrag(100);
        card.DragTo(100 + share * kWidth, kWidth);
    }
};

}  // namespace

TEST_F(QuizPopupTest, EveryShowingDealsTheCatalogueOnceInAFreshStackWithTheLastStoryOnTop) {
    EXPECT_FALSE(Quiz().CanBeShown()) << "the game never offers it";
    const auto total = Stories().size();
    const QString of = QString(" of %1").arg(total);

    Quiz().TestInit();
    EXPECT_TRUE(Quiz().Visible());
    EXPECT_TRUE(Quiz().property("introductionShown").toBool());
    EXPECT_FALSE(Quiz().property("quizShown").toBool());
    EXPECT_EQ(Dealt(), total);
    // The deal puts the catalogue's last story on top, so the answers walk the catalogue
    // backwards.
    EXPECT_EQ(Current(), Stories().last().title);
    EXPECT_EQ(Quiz().StepText(), "Step 1" + of);
    EXPECT_EQ(GlobalValues::ReadInt("G_QuizPopupShownCount"), 1);
    EXPECT_EQ(GlobalValues::ReadInt("G_SessionsToShowQuiz"), 1);

    Quiz().LikeButtonPress();
    Quiz().DislikeButtonPress();
    // Two answers have removed the stories at total - 1 and total - 2, which leaves total - 3 on
    // top and makes this the third step. The catalogue must hold at least three stories.
    EXPECT_EQ(Current(), Stories()[total - 3].title);
    EXPECT_EQ(Quiz().StepText(), "Step 3" + of);

    // Dealt again on the screen, with two cards still in flight: a fresh stack, not a second one on the first.
    Quiz().TestInit();
    EXPECT_EQ(Quiz().Cards().size(), total);
    EXPECT_EQ(Dealt(), total);
    EXPECT_EQ(Current(), Stories().last().title);
    EXPECT_EQ(Quiz().StepText(), "Step 1" + of);
    // One second outlasts the two interrupted flights. If one of them still ended on its card,
    // Dealt would fall below the total.
    game.clock.Advance(1);
    EXPECT_EQ(Dealt(), total) << "the flights that the new deal stopped hide no card of it";
    EXPECT_EQ(Quiz().StepText(), "Step 1" + of);
    EXPECT_EQ(GlobalValues::ReadInt("G_QuizPopupShownCount"), 1) << "still the same showing";

    // Destroying the popup ends the showing, which is what lets the next TestInit count as the
    // second one.
    Quiz().DestroyPopup();
    game.clock.Advance(1);
    Quiz().TestInit();
    EXPECT_EQ(GlobalValues::ReadInt("G_QuizPopupShownCount"), 2);
    // There were three deals but two showings: the deal on the visible popup sends no event of its
    // own.
    EXPECT_THAT(Sent("quiz_popup_shown"), ElementsAre(Name(Stories().last()), Name(Stories().last())));
    EXPECT_THAT(FirstTimes("quiz_popup_shown"), ElementsAre("True", "False"));

    // The step text follows a language changed while the popup is on the screen, with no new deal.
    game.Device().terms.SetLanguage("de");
    EXPECT_EQ(Quiz().StepText(), QString("Schritt 1 von %1").arg(total));
}

TEST_F(QuizPopupTest, TheLastAnswerPaysOnceAShowingWhateverIsPressedAfterAndTheBarCountsIt) {
    const int diamonds = PlayerState::DiamondsCount();
    Start();
    QStringList liked, disliked, unread;
    for (qsizetype answer = 0; answer < Stories().size(); ++answer) {
        // Taken before the press, because the press removes the card. With five stories, answer 0
        // belongs to story 4 and answer 4 to story 0.
        const QString name = Name(Stories()[Stories().size() - 1 - answer]);
        // The three answers take turns, so each event gets its own list in the order of the
        // presses. Of five stories, answers 0 and 3 are likes, 1 and 4 dislikes, and 2 is unread.
        switch (answer % 3) {
            case 0: Quiz().LikeButtonPress(), liked << name; break;
            case 1: Quiz().DislikeButtonPress(), disliked << name; break;
            default: Quiz().NotPlayedYetButtonPress(), unread << name;
        }
    }
    EXPECT_TRUE(Quiz().property("endShown").toBool());
    EXPECT_EQ(Quiz().CurrentStory(), nullptr);
    EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + 50);
    EXPECT_EQ(GlobalValues::ReadText("G_QuizPopupCompletedCount"), "1");

    // Nothing is left to answer, and an empty stack pays no more.
    Quiz().LikeButtonPress();
    Quiz().DislikeButtonPress();
    Quiz().NotPlayedYetButtonPress();
    Quiz().PopStory();
    EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + 50);
    EXPECT_THAT(Sent("quiz_novel_like"), ElementsAreArray(liked));
    EXPECT_THAT(Sent("quiz_novel_dislike"), ElementsAreArray(disliked));
    EXPECT_THAT(Sent("quiz_novel_np"), ElementsAreArray(unread));
    EXPECT_THAT(Sent("quiz_rate_shown"), ElementsAre("", "")) << "shown without a story";
    // The four calls of Sent above have moved the clock by twelve seconds, time enough for the
    // bar's whole run.
    EXPECT_EQ(Bar().Shift(), 0) << "the bar has slid in, counted the gain and slid away";
    EXPECT_EQ(Bar().Animation()->Diamonds(), diamonds + 50);

    // Dealt again on the screen, it is the same showing, which has paid.
    Start();
    // The popup was not destroyed in between, so the payment is tied to the showing and not to the
    // deal: a full second stack reaches the end page and adds nothing.
    for (qsizetype answer = 0; answer < Stories().size(); ++answer) Quiz().LikeButtonPress();
    EXPECT_TRUE(Quiz().property("endShown").toBool());
    EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + 50);

    // A later showing pays again, once.
    Quiz().DestroyPopup();
    Start();
    for (qsizetype answer = 0; answer < Stories().size(); ++answer) Quiz().LikeButtonPress();
    Quiz().PopStory();
    // Two showings have paid 50 each, and the extra PopStory on the empty stack added nothing.
    EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + 100);
}

TEST_F(QuizPopupTest, TheDiamondsBarSlidesInForAChangeOnlyWhileThePopupIsShown) {
    Wallet& wallet = game.Get<Wallet>();
    // Granted while the popup is hidden: the balance changes but the bar must stay where it is.
    wallet.Grant(CurrencyType::Diamonds, 5, GrantReason::StoryQuiz);
    game.clock.Advance(0.5);
    EXPECT_EQ(Bar().Shift(), 0);

    Start();
    const int shown = Bar().Animation()->Diamonds();
    wallet.Grant(CurrencyType::Diamonds, 5, GrantReason::StoryQuiz);
    // Just past the end of the slide, so the bar is fully in while its number is still the old
    // one.
    game.clock.Advance(QuizPopup::kDiamondsBarSlide + 0.05);
    EXPECT_EQ(Bar().Shift(), 1);
    EXPECT_EQ(Bar().Animation()->Diamonds(), shown) << "the count starts once the bar is in";
    game.clock.Advance(3);
    EXPECT_EQ(Bar().Shift(), 0);
    EXPECT_EQ(Bar().Animation()->Diamonds(), shown + 5);
}

TEST_F(QuizPopupTest, ADragAnswersOnlyWhenReleasedBeyondHalfTheScreenAndLightsTheButtonOfItsAnswer) {
    // The share is signed, right being positive. Grey grows only to the left: half at a tenth of
    // the width and full by 0.45. An empty answer marks a drag that falls short of half the width.
    const struct {
        double share;
        const char* answer;
        bool likeLit, dislikeLit;
        double grey;
    } drags[] = {
        {0.2, "", false, false, 0},
        {-0.1, "", false, false, 0.5},
        {-0.45, "", false, false, 1},
        {0.6, "quiz_novel_like", true, false, 0},
        {-0.55, "quiz_novel_dislike", false, true, 1},
    };
    Start();
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.share);
        QuizStory& card = *Quiz().CurrentStory();
        const QString name = Name(card.ShownStory());
        // Earlier rounds may have sent the same event, so the count before the drag lets mid()
        // below keep only what this drag adds.
        const auto sent = game.Network().DeliveredEvents(drag.answer).size();
        Drag(card, drag.share);
        EXPECT_DOUBLE_EQ(card.property("shift").toDouble(), drag.share * kWidth) << "it follows the finger";
        // The turn is in proportion to the drag: a share of 0.2 gives 6 and one of -0.55 gives
        // -16.5.
        EXPECT_DOUBLE_EQ(card.property("turn").toDouble(), drag.share * 30);
        EXPECT_DOUBLE_EQ(card.property("grey").toDouble(), drag.grey);
        EXPECT_EQ(Quiz().property("likeActive").toBool(), drag.likeLit);
        EXPECT_EQ(Quiz().property("dislikeActive").toBool(), drag.dislikeLit);
        // Lighting one button fades the other to 0.3; short of half the width both stay at full
        // opacity.
        EXPECT_EQ(Quiz().property("likeOpacity").toDouble(), drag.dislikeLit ? 0.3 : 1);
        EXPECT_EQ(Quiz().property("dislikeOpacity").toDouble(), drag.likeLit ? 0.3 : 1);

        card.EndDrag(100 + drag.share * kWidth, kWidth);
        // Long enough for either outcome to finish, the flight out or the return. The card's shift
        // and grey are back at 0 after both, so IsDealt has to tell them apart.
        game.clock.Advance(QuizStory::Tuned().swipeDuration + 0.1);
        EXPECT_EQ(card.property("shift").toDouble(), 0);
        EXPECT_EQ(card.property("grey").toDouble(), 0);
        EXPECT_FALSE(Quiz().property("likeActive").toBool());
        if (*drag.answer) {
            EXPECT_FALSE(card.IsDealt()) << "it has flown out";
            EXPECT_NE(Quiz().CurrentStory(), &card);
            EXPECT_THAT(Sent(drag.answer).mid(sent), ElementsAre(name));
        } else {
            EXPECT_TRUE(card.IsDealt()) << "it is back in its place, unanswered";
            EXPECT_EQ(Quiz().CurrentStory(), &card);
        }
    }

    // Dragged across the screen and beyond, it turns no further than its most.
    Drag(*Quiz().CurrentStory(), -2);
    // Two widths to the left would give -60 by the proportion above, but the turn stops at -30.
    EXPECT_EQ(Quiz().CurrentStory()->property("turn").toDouble(), -30);
}

TEST_F(QuizPopupTest, AnAnswerReachesOnlyTheCardOnTopAndOnlyOnce) {
    Start();
    // Kept by reference, so that the card can still be addressed after it has left the top.
    QuizStory& dragged = *Quiz().CurrentStory();
    // A share of 0.3 is no answer by itself, so the like comes from the button alone, with the
    // finger still down.
    Drag(dragged, 0.3);
    Quiz().LikeButtonPress();
    QuizStory& next = *Quiz().CurrentStory();
    ASSERT_NE(&next, &dragged);

    // The finger lifts far to the right: the flying card has answered already, and the new one was not dragged.
    Quiz().EndDrag(100 + 0.9 * kWidth, kWidth);
    // The release is tried both ways, through the popup and on the flying card itself, and 0.9
    // would be an answer for a card that may still take one.
    dragged.EndDrag(100 + 0.9 * kWidth, kWidth);
    Quiz().DragTo(100 + 0.9 * kWidth, kWidth);
    EXPECT_EQ(Quiz().CurrentStory(), &next);
    EXPECT_EQ(next.property("shift").toDouble(), 0);
    Drag(dragged, 0.9);
    // SwipeTo goes past the drag handling altogether, so the card itself has to refuse a second
    // answer.
    dragged.SwipeTo(1, 0);
    EXPECT_EQ(Quiz().CurrentStory(), &next) << "a card in flight takes no second answer";
    EXPECT_THAT(Sent("quiz_novel_like"), ElementsAre(Name(dragged.ShownStory())));
}
