/*
 * Checks that currency animations which overlap each run to their end. The fixture builds a small
 * engine with a wallet on a test device, and the test starts a second flight while the first is in
 * the air, then moves the clock until both are done.
 */
#include "novel/BuiltInServices.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/StateManager.h"
#include "novel/state/VariableManager.h"
#include "novel/uis/UIManager.h"
#include "screens/currency/AnimateCurrency.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/foundation/AppLifecycle.h"
#include "services/player/CustomSaves.h"
#include "support/TestDevice.h"

namespace {

// The wallet and what it stands on, started on a test device: the engine's own services and four of the game's, in
// place of the whole game with its backend and screens.
class CurrencyTest : public testing::Test {
protected:
    CurrencyTest() {
        engine.Provide(*device);
        engine.Provide(device->data);
        engine.Provide(device->preferences);
        engine.Provide(uis);
        novel::AddBuiltInServices(engine);
        engine.AddReady(engine.Construct<AppLifecycle>());
        engine.AddReady<AnalyticsManager, ICurrencyReporter>(engine.Construct<AnalyticsManager>());
        engine.Add<CustomSaves, ICustomSaves>();
        engine.Add<Wallet>();
        Await(engine.InitializeAsync());
    }

    // The engine is declared last: it is built from the device's content and destroyed before the
    // device and registry it was given.
    TestDevice device;
    novel::UIRegistry uis;
    novel::Engine engine{device.content};
};

TEST_F(CurrencyTest, OverlappingFlightsEachComplete) {
    Wallet& wallet = engine.Get<Wallet>();
    wallet.SetBalance(CurrencyType::Diamonds, 50);
    AnimateCurrency animation("/Test", wallet);
    int completions = 0;
    QObject::connect(&animation, &AnimateCurrency::AnimationComplete, [&] { ++completions; });
    animation.ShowBalances();
    animation.Animate({CurrencyType::Diamonds, 50, 100}, true);
    device.clock.Advance(0.2);
    animation.Animate({CurrencyType::Diamonds, 100, 103}, true);
    // The second flight, from 100 to 103, has begun, yet the display still shows 50 because the
    // first has not landed.
    EXPECT_EQ(animation.Diamonds(), 50);
    device.clock.Advance(3);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(animation.Diamonds(), 103);
}

}  // namespace
