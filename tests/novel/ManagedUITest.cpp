// A UI that takes input only once it has faded in: the second tap of a double tap on what showed it goes nowhere.
#include "novel/uis/ManagedUI.h"

#include "support/Testing.h"

namespace novel {
namespace {

struct Plain : ManagedUI {};

struct Guarded : ManagedUI {
    Guarded() : ManagedUI({.inputOnceShown = true}) {}
};

class ManagedUITest : public testing::Test {
protected:
    Clock clock{Clock::Stepped};
    Guarded guarded;
};

TEST_F(ManagedUITest, TakesInputOnceFadedInWhereAPlainOneTakesItAtOnce) {
    Plain plain;
    plain.Show();
    EXPECT_TRUE(plain.Interactable());

    guarded.Show();
    EXPECT_TRUE(guarded.Visible());
    EXPECT_FALSE(guarded.Interactable());
    clock.Advance(guarded.FadeTime() * 0.9);
    EXPECT_FALSE(guarded.Interactable());
    clock.Advance(guarded.FadeTime() * 0.2);
    EXPECT_TRUE(guarded.Interactable());

    // Shown again while it shows, it keeps its input.
    guarded.Show();
    EXPECT_TRUE(guarded.Interactable());
}

TEST_F(ManagedUITest, AShowThatTakesOverAnEarlierOneWaitsForItsOwnFade) {
    guarded.Show();
    clock.Advance(guarded.FadeTime() / 2);
    guarded.Hide();
    guarded.Show();
    clock.Advance(guarded.FadeTime() * 0.6);
    EXPECT_FALSE(guarded.Interactable());
    clock.Advance(guarded.FadeTime());
    EXPECT_TRUE(guarded.Interactable());

    guarded.Hide();
    clock.Advance(guarded.FadeTime() * 2);
    EXPECT_FALSE(guarded.Visible());
    guarded.Show();
    EXPECT_FALSE(guarded.Interactable());
}

}  // namespace
}  // namespace novel
