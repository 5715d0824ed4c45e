/*
 * Checks the percentage text of a loading bar in two languages, and a loader that fills by the
 * clock instead of by real progress.
 */
#include "../../services/ServicesTest.h"
#include "ui/widgets/FakeLoaderPopup.h"

namespace {

class LoadingWidgetsTest : public ServicesTest {
protected:
    void SetUp() override { Launch(); }
};

// The test device speaks English.
TEST_F(LoadingWidgetsTest, ThePercentageHasTwoDecimalsUntilFull) {
    LoadProgresValua percentage;
    const struct {
        double value;
        // The text is rounded before the sign is added: 0.12345 gives 12.35%, and 0.99999 gives
        // 100.00% because it is still below 1. From 1 on the decimals go.
        const char* text;
    } cases[] = {{0, "0.00%"}, {0.5, "50.00%"}, {0.12345, "12.35%"}, {0.99999, "100.00%"}, {1, "100%"}, {1.5, "150%"}};
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.text);
        percentage.SetProgresValua(shown.value);
        EXPECT_EQ(percentage.Text(), shown.text);
    }
    game.Device().terms.SetLanguage("tr");
    percentage.SetProgresValua(0.5);
    EXPECT_EQ(percentage.Text(), "%50,00") << "Turkish puts the sign first";
}

TEST_F(LoadingWidgetsTest, TheFakeLoaderFillsOverItsTimeAndStopsWhereItIsHidden) {
    FakeLoaderPopup& loader = *game.FindUI<FakeLoaderPopup>();
    EXPECT_EQ(loader.Slider(), 0);
    loader.Show(2);
    game.clock.Advance(1);
    // Half of the two seconds has passed; the margin leaves room for the size of the clock's
    // steps.
    EXPECT_NEAR(loader.Slider(), 0.5, 0.05);
    loader.Hide();
    const double stopped = loader.Slider();
    game.clock.Advance(2);
    EXPECT_FALSE(loader.Visible());
    EXPECT_EQ(loader.Slider(), stopped);

    // Runs past the two seconds, to show that the bar ends near 1, never goes above it, and
    // doesn't close the popup.
    loader.Show(2);
    game.clock.Advance(3);
    EXPECT_TRUE(loader.Visible()) << "a full bar stays until the popup is hidden";
    EXPECT_LE(loader.Slider(), 1);
    EXPECT_GT(loader.Slider(), 0.95);
    EXPECT_EQ(loader.ProgressValue()->Text(), LoadProgresValua::Format(loader.Slider()));
    loader.Hide();
}

}  // namespace
