/*
 * Checks when the currency toolbar hides itself around a state reset or a game load, and what
 * brings it back. Shown makes a toolbar and shows it as a screen would; the tests then run the
 * engine's state operations to the end and look at Hidden.
 */
#include "../../services/ServicesTest.h"
#include "novel/state/StateManager.h"
#include "screens/shared/header/CurrencyToolbars.h"

namespace {

class CurrencyHeaderTest : public ServicesTest {
protected:
    void SetUp() override { Launch(); }

    PremiumToolbar& Shown() {
        PremiumToolbar& toolbar = *game.Get<CurrencyToolbars>().Make(&view);
        toolbar.SetVisible(true);
        return toolbar;
    }

    QObject view;
};

// A header steps aside while the engine loads a game or resets the story, and is back when its screen shows again.
TEST_F(CurrencyHeaderTest, StepsAsideForALoadOrAResetUntilItsScreenShowsAgain) {
    auto& state = game.Get<novel::StateManager>();
    PremiumToolbar& toolbar = Shown();
    ASSERT_FALSE(toolbar.Hidden());

    Await(state.ResetStateAsync());
    EXPECT_TRUE(toolbar.Hidden());
    // Leaving the screen doesn't lift the hiding; only the next showing does.
    toolbar.SetVisible(false);
    EXPECT_TRUE(toolbar.Hidden());
    toolbar.SetVisible(true);
    EXPECT_FALSE(toolbar.Hidden());

    // A save has to exist before it can be loaded. The toolbar was back on screen, so the load is
    // what hides it this time.
    Await(state.SaveGameAsync("header"));
    Await(state.LoadGameAsync("header"));
    EXPECT_TRUE(toolbar.Hidden());
}

TEST_F(CurrencyHeaderTest, AHeaderThatIsToldToStayStaysThroughAReset) {
    PremiumToolbar& toolbar = Shown();
    toolbar.SetHideOnLoad(false);
    Await(game.Get<novel::StateManager>().ResetStateAsync());
    EXPECT_FALSE(toolbar.Hidden());

    toolbar.SetHideOnLoad(true);
    Await(game.Get<novel::StateManager>().ResetStateAsync());
    EXPECT_TRUE(toolbar.Hidden());
    // Switching the option off also brings back a toolbar that is already hidden, with no new
    // showing.
    toolbar.SetHideOnLoad(false);
    EXPECT_FALSE(toolbar.Hidden());
}

}  // namespace
