/*
 * Looks up UIs by class or by interface and shows or hides them through what the lookup finds.
 * Each test calls Start with its UI types, which registers them, starts an engine with UIManager
 * and Navigator, and returns the navigator. The order of those types decides which UI answers for
 * a shared interface.
 */
#include "novel/uis/Navigator.h"

#include "support/Testing.h"

namespace novel {
namespace {

struct IBadge {
    virtual ~IBadge() = default;
};

struct Plain : ManagedUI {};

struct Badge : ManagedUI, IBadge {};

// Shows only while it may, as a screen that belongs to one scene does.
struct Guarded : ManagedUI, IBadge {
    void Show() override {
        if (allowed) ManagedUI::Show();
    }
    bool allowed = false;
};

struct Missing : ManagedUI {};

class NavigatorTest : public testing::Test {
protected:
    // Call it once per test and before any lookup. The fold adds the types from left to right, and
    // All() keeps that order.
    template <class... UIs>
    const Navigator& Start() {
        (uis.Add<UIs>(), ...);
        engine.Provide(uis);
        engine.Add<UIManager>();
        engine.Add<Navigator>();
        Await(engine.InitializeAsync());
        return engine.Get<Navigator>();
    }

    Clock clock{Clock::Stepped};
    UIRegistry uis;
    // Declared last, so it is destroyed first, while the registry and the clock still exist.
    Engine engine{Content()};
};

TEST_F(NavigatorTest, FindsTheFirstUIOfAClassOrAnInterface) {
    const Navigator& navigator = Start<Plain, Badge, Guarded>();
    const auto& all = engine.Get<UIManager>().All();
    EXPECT_EQ(navigator.Find<Plain>(), all[0]);
    EXPECT_EQ(navigator.UIOf<IBadge>(), all[1]);
    EXPECT_EQ(navigator.Find<Guarded>(), all[2]);
    EXPECT_EQ(navigator.Find<Missing>(), nullptr);
    EXPECT_EQ(navigator.UIOf<Missing>(), nullptr);
}

TEST_F(NavigatorTest, ShowsAndHidesThroughTheUIsOwnOverridesAndIgnoresWhatIsMissing) {
    // Guarded comes first and therefore answers for IBadge. When it declines to show, Badge is not
    // tried in its place.
    const Navigator& navigator = Start<Guarded, Badge>();
    auto& guarded = *navigator.Find<Guarded>();

    navigator.Show<IBadge>();
    EXPECT_FALSE(navigator.IsShowing<IBadge>());
    EXPECT_FALSE(navigator.IsShowing<Badge>());

    guarded.allowed = true;
    navigator.Show<IBadge>();
    EXPECT_TRUE(navigator.IsShowing<Guarded>());
    navigator.Hide<IBadge>();
    EXPECT_FALSE(guarded.Visible());

    navigator.Show<Missing>();
    navigator.Hide<Missing>();
    EXPECT_FALSE(navigator.IsShowing<Missing>());
}

}  // namespace
}  // namespace novel
