// A line of the preparing screen as it reads while the quiz works and once it is done.
#include "screens/onboarding/views/PreparingStepUI.h"
#include "support/Testing.h"

namespace {

TEST(PreparingStep, ReadsItsLabelAndThenWhatWasFoundInItsOwnColourWithBothEscaped) {
    PreparingStepUI step;
    EXPECT_EQ(step.GetState(), PreparingStepUI::Hidden);
    EXPECT_EQ(step.Text(), "");

    step.ShowBase("Reading <your> mood");
    EXPECT_EQ(step.GetState(), PreparingStepUI::Working);
    EXPECT_EQ(step.Text(), R"(<font color="#ffffff">Reading &lt;your&gt; mood</font>)");

    step.SetSummaryColor(QColor("#eb91d2"));
    step.PlayComplete("Reading <your> mood", "Love & laughter");
    EXPECT_EQ(step.GetState(), PreparingStepUI::Done);
    EXPECT_EQ(step.Text(), R"(<font color="#ffffff">Reading &lt;your&gt; mood — </font>)"
                           R"(<font color="#eb91d2">Love &amp; laughter</font>)");

    step.ResetState();
    EXPECT_EQ(step.GetState(), PreparingStepUI::Hidden);
    EXPECT_EQ(step.Text(), "");
}

}  // namespace
