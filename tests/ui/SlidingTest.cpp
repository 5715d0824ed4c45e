/*
 * Drives the swipe containers and the bottom sheet with made-up drags on a stepped clock, so that
 * speeds and slides come out the same on each run. A test sends the gesture, advances the clock
 * until the slide has come to rest, and then reads state and position. The sheet tests begin with
 * an open sheet at rest and count its Closed signals. Across them runs one distinction: the state
 * changes when a move is decided, the position only as time passes.
 */
#include "support/Testing.h"
#include "ui/controls/BottomSheetPanel.h"
#include "ui/paging/HorizontalSwipeContainer.h"
#include "ui/paging/VerticalSwipeContainer.h"

using ui::BottomSheetPanel;
using ui::HorizontalSwipeContainer;
using ui::VerticalSwipeContainer;

namespace {

class Sliding : public testing::Test {
protected:
    // A game that is paused stops none of them.
    void SetUp() override { clock.SetTimeScale(0); }

    template <class Container>
    void Drag(Container& container, double travel, double seconds) {
        // Half the time passes before the move and half after it, so the whole gesture lasts the
        // given seconds. A travel of 30 in 0.02 seconds makes 1500 a second, while 79 in one
        // second makes only 79.
        container.BeginDrag();
        clock.Advance(seconds / 2);
        container.Drag(travel);
        clock.Advance(seconds / 2);
        container.EndDrag(travel);
    }

    Clock clock{Clock::Stepped};
};

// One drag and the state it should end in, 0 for the first and 1 for the second, so that state
// times parentLength is also the place where the container comes to rest.
struct Gesture {
    double parentLength;
    double travel;
    double seconds;
    int state;
};

// From the first state; the second lies one parent length on.
const Gesture kGestures[] = {
    {432, 30, 0.02, 1},  // a flick: too short, but fast enough
    {432, 79, 1, 0},    {432, 80, 1, 1},
    {432, -300, 1, 0},  {100, 50, 1, 0},  // halfway, slowly: the first state wins the tie
};

TEST_F(Sliding, ADragEndsInTheStateThatItsSpeedOrLengthOrPlaceLeadsTo) {
    for (const Gesture& gesture : kGestures) {
        HorizontalSwipeContainer across;
        VerticalSwipeContainer upAndDown;
        across.Resize(gesture.parentLength);
        upAndDown.Resize(gesture.parentLength);
        across.SetActiveFlow(true);
        upAndDown.SetActiveFlow(true);
        Drag(across, gesture.travel, gesture.seconds);
        Drag(upAndDown, gesture.travel, gesture.seconds);
        clock.Advance(2);
        EXPECT_EQ(across.GetState(), gesture.state) << gesture.travel << " in " << gesture.seconds;
        EXPECT_EQ(upAndDown.GetState(), gesture.state) << gesture.travel << " in " << gesture.seconds;
        EXPECT_EQ(across.Position(), gesture.state * gesture.parentLength);
    }
}

TEST_F(Sliding, AFlickUpwardOpensTheTopFromTheBottom) {
    VerticalSwipeContainer comments(VerticalSwipeContainer::Bottom);
    comments.bottomOffset = 120;
    comments.Resize(800);
    comments.SetActiveFlow(true);
    // The bottom state lies bottomOffset short of the full length: 800 - 120 = 680.
    EXPECT_EQ(comments.Position(), 680);

    // Upward travel is negative. 40 would be too short for a slow drag, but in 0.02 seconds it
    // makes 2000 a second.
    Drag(comments, -40, 0.02);
    clock.Advance(2);
    EXPECT_EQ(comments.GetState(), VerticalSwipeContainer::Top);
    EXPECT_EQ(comments.Position(), 0);
}

TEST_F(Sliding, ADraggedPanelStaysBetweenItsPlacesAndFollowsOnlyWhenActive) {
    HorizontalSwipeContainer page;
    page.rightOffset = 20;
    page.Resize(400);
    // While the container is inactive, a drag moves nothing, with or without a BeginDrag before
    // it.
    page.Drag(50);
    page.BeginDrag();
    page.Drag(50);
    EXPECT_EQ(page.Position(), 0);

    page.SetActiveFlow(true);
    page.BeginDrag();
    page.Drag(-30);
    EXPECT_EQ(page.Position(), 0);
    // The right end lies at 400 + 20, so a travel of 500 stops at 420, as -30 stopped at 0.
    page.Drag(500);
    EXPECT_EQ(page.Position(), 420);
}

TEST_F(Sliding, AnInactiveContainerTakesAndReportsItsStateButWaitsToMove) {
    HorizontalSwipeContainer page(HorizontalSwipeContainer::Right);
    std::vector<HorizontalSwipeContainer::State> reported;
    QObject::connect(&page, &HorizontalSwipeContainer::OnStateChanged, [&](auto state) { reported.push_back(state); });
    page.Resize(400);
    page.OpenLeft();
    // The second call asks for the state already taken and adds no report.
    page.OpenLeft();
    clock.Advance(2);
    EXPECT_EQ(page.Position(), 400);

    // Activation starts the slide that was put off: shortly afterwards the page is between 400 and
    // 0, and later at 0.
    page.SetActiveFlow(true);
    clock.Advance(0.05);
    EXPECT_GT(page.Position(), 0);
    EXPECT_LT(page.Position(), 400);
    clock.Advance(2);
    EXPECT_EQ(page.Position(), 0);

    page.Toggle();
    // Unlike OpenLeft, this reports at each call, even when the state stays the same. Hence three
    // Rights in a row below, the first of them from Toggle.
    page.SetStateImmediate(HorizontalSwipeContainer::Right);
    page.SetStateImmediate(HorizontalSwipeContainer::Right);
    EXPECT_EQ(page.Position(), 400);
    page.Toggle(true);
    // 200 is exactly halfway along 400, and the tie goes to the first state.
    EXPECT_EQ(page.NearestState(200), HorizontalSwipeContainer::Left);
    using enum HorizontalSwipeContainer::State;
    EXPECT_EQ(reported, (std::vector{Left, Right, Right, Right, Left}));
}

// The view tells the height and dim of what it draws once it is made, which may be while the sheet slides.
TEST_F(Sliding, ASheetTakesTheHeightAndDimOfItsViewAlsoWhileItSlides) {
    BottomSheetPanel sheet;
    // A hidden sheet moves to a new offset at once; the later changes arrive in the middle of a
    // slide, which then has to end at the new value.
    sheet.SetHiddenOffset(500);
    EXPECT_EQ(sheet.Lowered(), 500);
    sheet.ShowPanel();
    clock.Advance(0.1);
    sheet.SetDimmedAlpha(0.8);
    clock.Advance(1);
    EXPECT_EQ(sheet.Dim(), 0.8);

    sheet.ClosePanel();
    clock.Advance(0.1);
    sheet.SetHiddenOffset(600);
    clock.Advance(1);
    EXPECT_EQ(sheet.Lowered(), 600);
}

class Sheet : public Sliding {
protected:
    void SetUp() override {
        Sliding::SetUp();
        // Connected before the sheet is first shown, so closings covers its whole life.
        QObject::connect(&sheet, &BottomSheetPanel::Closed, [this] { ++closings; });
        sheet.ShowPanel();
        clock.Advance(1);
    }

    // No time passes between the three calls, so the sheet stays where the drag finds it.
    void Swipe(double travel) {
        sheet.OnBeginDrag();
        sheet.OnDrag(travel);
        sheet.OnEndDrag(travel);
    }

    BottomSheetPanel sheet;
    int closings = 0;
};

TEST_F(Sheet, ClosesOnASwipeDownFarEnoughAndReportsItOnceDown) {
    sheet.OnBeginDrag();
    sheet.OnDrag(-50);
    EXPECT_EQ(sheet.Lowered(), 0);
    // The result is 150, not 100: the 50 upward, which the top had stopped, are not taken off.
    sheet.OnDrag(150);
    EXPECT_EQ(sheet.Lowered(), 150);
    EXPECT_DOUBLE_EQ(sheet.Dim(), 0.5 * sheet.DimmedAlpha());
    // The travel given at the end decides, not the 150 dragged before: 79 lets the sheet rise
    // again, and 80 closes it.
    sheet.OnEndDrag(79);
    clock.Advance(1);
    EXPECT_FALSE(sheet.IsHidden());
    EXPECT_EQ(sheet.Lowered(), 0);

    Swipe(80);
    EXPECT_TRUE(sheet.IsHidden());
    // The sheet counts as hidden from the release on, but Closed waits for the end of the slide,
    // which comes between 0.2 and 0.4 seconds.
    clock.Advance(0.2);
    EXPECT_EQ(closings, 0);
    clock.Advance(0.2);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(sheet.Lowered(), sheet.HiddenOffset());
    EXPECT_EQ(sheet.Dim(), 0);
}

TEST_F(Sheet, IsNotCaughtWhileItSlidesAndAShowCallsOffAClosing) {
    sheet.ClosePanel();
    clock.Advance(0.1);
    EXPECT_FALSE(sheet.IsRising());
    sheet.ShowPanel();
    // A swipe of 200 would close a sheet at rest; on a rising one it has no effect.
    Swipe(200);
    EXPECT_TRUE(sheet.IsRising());
    clock.Advance(1);
    EXPECT_FALSE(sheet.IsHidden() || sheet.IsRising());
    EXPECT_EQ(closings, 0);

    // This click gives the one closing counted at the end, since the second click comes after
    // closeOnDimClick is switched off.
    sheet.OnDimOverlayClick();
    clock.Advance(1);
    sheet.closeOnDimClick = false;
    sheet.ShowPanel();
    clock.Advance(1);
    sheet.OnDimOverlayClick();
    clock.Advance(1);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(sheet.IsHidden());
}

TEST_F(Sheet, TogglesAsAskedAndStartsWhereItWasMade) {
    const std::tuple<bool, bool, bool> cases[] = {
        {false, false, true}, {true, false, false}, {false, true, true}, {true, true, true}};
    // With hide set, the sheet ends up hidden from either state; without it, the state flips. It
    // is read without advancing the clock, since it changes at the call.
    for (const auto& [hidden, hide, hiddenAfter] : cases) {
        sheet.Place(hidden);
        sheet.TogglePanel(hide);
        EXPECT_EQ(sheet.IsHidden(), hiddenAfter) << hidden << hide;
    }
    EXPECT_TRUE(BottomSheetPanel().IsHidden());
    EXPECT_FALSE(BottomSheetPanel(false).IsHidden());
}

}  // namespace
