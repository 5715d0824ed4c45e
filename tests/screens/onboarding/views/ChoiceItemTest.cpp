// An answer of the quiz: when it takes a tap, and how it stands once one of the answers is chosen.
#include "screens/onboarding/views/ChoiceItemUI.h"
#include "support/Testing.h"

namespace {

class ChoiceItem : public testing::Test {
protected:
    ChoiceItem() {
        for (ChoiceItemUI* item : {&chosen, &other}) {
            QObject::connect(item, &ChoiceItemUI::clicked, [this, item] { taps << item; });
            item->Init("A mystery", "Locked rooms", "");
        }
    }

    // Declared ahead of the two items, so the stepped clock is in place before they are made and
    // is still there when they are destroyed.
    Clock clock{Clock::Stepped};
    ChoiceItemUI chosen;
    ChoiceItemUI other;
    QList<ChoiceItemUI*> taps;
};

TEST_F(ChoiceItem, TakesATapOnlyOnceFadedIn) {
    chosen.Click();
    // Partway through the fade the item is visible, but a tap is still refused.
    clock.Advance(0.2);
    EXPECT_GT(chosen.Opacity(), 0);
    EXPECT_LT(chosen.Opacity(), 1);
    chosen.Click();
    EXPECT_TRUE(taps.isEmpty());

    // This brings the total to 0.35 seconds, by which the fade has ended. Of the three clicks only
    // the last is recorded.
    clock.Advance(0.15);
    EXPECT_EQ(chosen.Opacity(), 1);
    chosen.Click();
    EXPECT_EQ(taps, QList{&chosen});
}

TEST_F(ChoiceItem, AFrozenGameHoldsTheFadeIn) {
    clock.SetTimeScale(0);
    clock.Advance(5);
    chosen.Click();
    EXPECT_EQ(chosen.Opacity(), 0);
    EXPECT_TRUE(taps.isEmpty());
}

// The view sets both for every item; which comes first must not matter.
TEST_F(ChoiceItem, TheChosenOneStaysBrightAndTheOthersDimAndTakeNoTapUntilBrightAgain) {
    // Both passes use the same two items, so the first must leave them bright, unselected and with
    // no recorded taps.
    for (const bool dimmedFirst : {false, true}) {
        SCOPED_TRACE(dimmedFirst ? "dimmed first" : "selected first");
        clock.Advance(1);
        if (dimmedFirst) chosen.SetDimmed(true);
        chosen.SetSelected(true);
        chosen.SetDimmed(true);
        other.SetSelected(false);
        other.SetDimmed(true);
        clock.Advance(1);
        EXPECT_FALSE(chosen.IsDimmed());
        EXPECT_EQ(chosen.Opacity(), 1);
        EXPECT_DOUBLE_EQ(other.Opacity(), ChoiceItemUI::kDimmedOpacity);
        // Being bright is not enough: the selected item refuses taps as well.
        chosen.Click();
        other.Click();
        EXPECT_TRUE(taps.isEmpty());

        // The chosen item gets no SetDimmed(false), yet it takes a tap below: a dim asked for
        // while it was selected must not come into force afterwards.
        chosen.SetSelected(false);
        other.SetDimmed(false);
        clock.Advance(1);
        EXPECT_EQ(other.Opacity(), 1);
        chosen.Click();
        other.Click();
        EXPECT_EQ(taps, (QList{&chosen, &other}));
        taps.clear();
    }
}

}  // namespace
