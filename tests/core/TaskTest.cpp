/*
 * Checks tasks, waits, timers and tweens mostly against a stepped clock, so that the test decides
 * when time passes. A task starts running when it is called; the test then advances the clock,
 * cancels a source or destroys an owner, and reads the outcome from the task it kept. Await moves
 * the stepped clock on by itself. The last two tests do without the fixture, and the very last
 * runs its clock from an event loop.
 */
#include "core/Background.h"
#include "core/Flow.h"
#include "core/Log.h"
#include "core/Signals.h"
#include "core/Timer.h"
#include "core/Tween.h"
#include "support/Testing.h"

namespace {

class TaskTest : public testing::Test {
protected:
    Clock clock{Clock::Stepped};
    Log::Collector log;
};

class Worker : public QObject {
public:
    Task<int> CountAfter(Task<> wait) {
        // The guard lives in the coroutine's frame, across the wait, so a second call made
        // meanwhile gets -1. A return and a throw both let it go, because leaving the frame
        // destroys it.
        const auto busy = flow.TryEnter();
        if (!busy) co_return -1;
        const Finally tidy(this, [this] { ++exits; });
        co_await wait;
        co_return ++count;
    }

    int count = 0;
    int exits = 0;
    int changes = 0;
    Flow flow{[this] { ++changes; }};
    CompletionSource<> own;
    Tween tween;
};

Task<> FailAfter(double seconds) {
    co_await Delay(seconds);
    throw Error("it broke");
}

TEST_F(TaskTest, OneFlowRunsAtATimeAndEndsOnEveryExit) {
    Worker worker;
    const auto failing = worker.CountAfter(FailAfter(1));
    EXPECT_EQ(worker.CountAfter({}).Result(), -1);
    EXPECT_THROW(Await(failing), Error);
    EXPECT_EQ(worker.CountAfter({}).Result(), 1);
    EXPECT_EQ(worker.exits, 2);
    // Two runs got in, and each reported entering and leaving: 2 x 2 = 4. The refused call
    // reported nothing.
    EXPECT_EQ(worker.changes, 4);
}

TEST_F(TaskTest, DestroyingTheOwnerInMidWaitUnwindsItsTask) {
    QObject sender;
    const std::vector<std::function<Task<>(Worker&)>> waits = {
        [](Worker&) { return Delay(1); },
        [](Worker& worker) { return worker.own.GetTask(); },
        [](Worker& worker) { return WaitSignal(worker, &QObject::objectNameChanged); },
        [&](Worker&) { return WaitSignal(sender, &QObject::objectNameChanged); },
        [](Worker&) { return RunInBackground([] {}); },
        [](Worker& worker) {
            const auto moved = worker.tween.Play({.seconds = 1, .apply = [&](double) { ++worker.count; }});
            // The task is a parameter because a coroutine keeps its parameters in its own frame. A
            // capture would stay in the lambda object, which is gone after this statement.
            return [](Task<bool> task) -> Task<> { co_await task; }(moved);
        },
    };
    for (const auto& wait : waits) {
        auto worker = std::make_unique<Worker>();
        const auto task = worker->CountAfter(wait(*worker));
        worker.reset();
        // The signal is emitted and the delays run out with the owner already gone. The added x
        // makes the name differ, as Qt emits objectNameChanged only for a new value.
        sender.setObjectName(sender.objectName() + "x");
        clock.Advance(2);
        EXPECT_TRUE(task.IsCancelled());
    }
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

// Otherwise its waiter is held for ever, and never unwinds.
TEST_F(TaskTest, AWaitForASignalEndsWhenItsSenderGoes) {
    auto sender = std::make_unique<QObject>();
    const auto emitted = WaitSignal(*sender, &QObject::objectNameChanged);
    const auto held = WaitUntil(*sender, &QObject::objectNameChanged, [] { return false; });
    sender->setObjectName("x");
    EXPECT_TRUE(emitted.IsDone());
    EXPECT_FALSE(held.IsDone());
    sender.reset();
    EXPECT_FALSE(emitted.IsCancelled());
    EXPECT_TRUE(held.IsCancelled());
}

TEST_F(TaskTest, OnlyAnErrorThatNobodyAwaitsIsLogged) {
    // WhenAll fails only after its slowest part: the error is there at 1 second, yet game time
    // reads 3.
    EXPECT_THROW(Await(WhenAll({Delay(3), FailAfter(1)})), Error);
    EXPECT_EQ(clock.GameTime(), 3);
    EXPECT_FALSE(log.Contains("it broke"));
    FailAfter(1);
    clock.Advance(1);
    EXPECT_TRUE(log.Contains("it broke"));
}

TEST_F(TaskTest, EndOfWaitsForTheEndWithoutItsFailure) {
    CancellationSource source;
    const std::vector<Task<>> ends = {EndOf(FailAfter(1)), EndOf(Delay(1, source.Token())), EndOf(Delay(2))};
    source.Cancel();
    EXPECT_TRUE(ends[1].IsDone());
    EXPECT_FALSE(ends[0].IsDone());
    clock.Advance(1);
    EXPECT_TRUE(ends[0].IsDone());
    EXPECT_FALSE(ends[2].IsDone());
    clock.Advance(1);
    for (const auto& end : ends) EXPECT_NO_THROW(end.Result());
}

TEST_F(TaskTest, RenewingATokenCancelsTheEarlierWaitsOnly) {
    CancellationSource source;
    const auto first = Delay(1, source.Renew());
    // Token() is still the one from the first Renew, so the second Renew cancels this wait along
    // with first, though the inner Delay was given no token.
    const auto wrapped = WithCancellation(Delay(1), source.Token());
    const auto second = Delay(1, source.Renew());
    EXPECT_TRUE(first.IsCancelled());
    EXPECT_TRUE(wrapped.IsCancelled());
    EXPECT_NO_THROW(Await(second));
}

TEST_F(TaskTest, FrozenGameTimeStopsOnlyGameWaits) {
    const auto game = Delay(2);
    clock.Advance(1);
    clock.SetTimeScale(0);
    EXPECT_FALSE(Await(EndsWithin(game, 10)));
    Await(NextFrame());
    clock.SetTimeScale(2);
    // Half a second at scale 2 is one game second, the one that game still lacked.
    clock.Advance(0.5);
    EXPECT_TRUE(game.IsDone());
}

TEST_F(TaskTest, BackgroundWorkGivesItsResultsInOrder) {
    std::vector<Task<int>> tasks;
    for (int i = 0; i < 3; ++i) tasks.push_back(RunInBackground([i] { return i * i; }));
    EXPECT_THAT(Await(WhenAll(tasks)), testing::ElementsAre(0, 1, 4));
    EXPECT_THROW(Await(RunInBackground([] { throw Error("no"); })), Error);
}

TEST_F(TaskTest, ARepeatingCallCanStopItself) {
    Timer timer;
    int calls = 0;
    // The first call comes at once and the next at 5, so 9.9 seconds give two. The third, at 10,
    // stops the timer from inside its own callback.
    timer.Repeat(0, 5, [&] {
        if (++calls == 3) timer.Stop();
    });
    clock.Advance(9.9);
    EXPECT_EQ(calls, 2);
    clock.Advance(60);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(TaskTest, ASequenceCanBeStoppedOrCompleted) {
    double value = -1;
    const auto set = [&](double v) { value = v; };
    const std::vector<Tween::Step> steps = {
        {0, 10, 1, Ease::Linear, set}, {.seconds = 1}, {10, 30, 1, Ease::InOutSine, set}};
    Tween tween;
    const auto stopped = tween.PlaySequence(steps);
    // The steps run in turn: 0 to 10 in the first second, a pause in the second, 10 to 30 in the
    // third. At 2.5 the last is half way, where InOutSine gives one half: 10 + 20 x 0.5 = 20.
    clock.Advance(2.5);
    tween.Stop();
    clock.Advance(1);
    EXPECT_NEAR(value, 20, 1);
    EXPECT_FALSE(stopped.Result());

    const auto completed = tween.PlaySequence(steps);
    tween.Complete();
    EXPECT_EQ(value, 30);
    EXPECT_TRUE(completed.Result());
}

TEST_F(TaskTest, ATweenOverRealTimeGoesOnWhileTheGameIsPaused) {
    double game = -1;
    double real = -1;
    Tween onGame;
    Tween onReal(TimeKind::Real);
    clock.SetTimeScale(0);
    const auto pausedGame = onGame.Play({.seconds = 1, .apply = [&](double value) { game = value; }});
    const auto realTime = onReal.Play({.seconds = 1, .apply = [&](double value) { real = value; }});
    clock.Advance(2);
    EXPECT_EQ(game, 0);
    EXPECT_FALSE(pausedGame.IsDone());
    EXPECT_EQ(real, 1);
    EXPECT_TRUE(realTime.Result());
}

// Waiters are kept in place when they are small and on the heap when not: either way they run once and let go of what
// they hold, also when they are moved first or never run.
TEST(Callback, RunsOnceAndReleasesWhatItHolds) {
    const auto held = std::make_shared<int>(0);
    std::array<std::shared_ptr<int>, 8> many;
    many.fill(held);
    const std::vector<std::function<Callback()>> callbacks = {
        [&] { return Callback([held] { ++*held; }); },
        [&] { return Callback([many] { ++*many[7]; }); },
        [&] { return Callback([held, calls = 0]() mutable { *held += ++calls; }); },
    };
    for (const auto& make : callbacks) {
        *held = 0;
        Callback first = make();
        Callback moved = std::move(first);
        EXPECT_FALSE(first);
        moved();
        EXPECT_EQ(*held, 1);
        moved = make();
        moved = Callback();
        EXPECT_EQ(*held, 1);
    }
    // many holds eight references of its own; without them only held is left, if no callback kept
    // one.
    many.fill(nullptr);
    EXPECT_EQ(held.use_count(), 1);
}

TEST(RunningClock, EndsWaitsFromTheEventLoop) {
    Clock clock(Clock::Running);
    QEventLoop loop;
    WhenAll({Delay(0.002), NextFrame(), EndOfFrame()}).WhenDone([&] { loop.quit(); });
    loop.exec();
    EXPECT_GE(clock.GameTime(), 0.002);
}

}  // namespace
