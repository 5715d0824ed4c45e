/*
 * Follows the player over time: preloading, one-off scripts beside the main one, jumps, and what
 * going to another script resets. Small commands and services defined here count loads and resets.
 * Play starts the main script and returns while it may still be waiting, so the tests move the
 * stepped clock themselves and then compare what was printed.
 */
#include "ScriptFixture.h"

namespace novel {
namespace {

class ScriptPlayerTest : public ScriptFixture {};

struct SlowToLoad : Command {
    Task<> PreloadAsync() override { return Delay(1); }
    Task<> ExecuteAsync(CommandContext) override { return {}; }
};

TEST_F(ScriptPlayerTest, PreloadAndPlayCompletesWhenPlayStarts) {
    Scripts().Commands().Add<SlowToLoad>("slow", "SlowToLoad");
    std::vector<double> progress;
    QObject::connect(&Player(), &ScriptPlayer::OnPreloadProgress, [&](double value) { progress.push_back(value); });
    Play("first|@wait 5|@slow|@slow|last");
    // The two `@slow` commands alone make up the steps; if all five commands counted, the values
    // would move in fifths.
    EXPECT_THAT(progress, testing::ElementsAre(0, 0.5, 1));
    // `@wait 5` still holds the story, so the awaited task ended when play began and not when it
    // finished.
    EXPECT_EQ(Printed(), "first");
    EXPECT_TRUE(Player().Playing());
    EXPECT_THROW(Await(Player().PreloadAndPlayAsync("Missing")), Error);
}

// Names what it loads, and notes each load.
struct LoadsByName : Command {
    Parameter<QString> Name{this, Nameless};
    // Shared by all instances, because each `@load` in a script is its own command object. Clear
    // it before counting.
    static inline QStringList loads;
    Task<> PreloadAsync() override {
        loads.append(Name.Get());
        return {};
    }
    // Commands that answer with the same name are loaded once. A name with an expression in it is
    // not settled before the run, so it yields an empty string.
    std::optional<QString> Preloaded() const override { return Name.IsDynamic() ? QString() : Name.Get(); }
    Task<> ExecuteAsync(CommandContext) override { return {}; }
};

TEST_F(ScriptPlayerTest, AScriptPreloadsEachThingOnceAndSoDoesASlotThatIsLoaded) {
    Scripts().Commands().Add<LoadsByName>("load", "LoadsByName");
    LoadsByName::loads.clear();
    // `c` is loaded although it stands after `@stop`: preloading covers the whole script, not just
    // the part about to play.
    Play("@load a|@load b|@load a|@load {x}|@load|@stop|@load c");
    EXPECT_EQ(LoadsByName::loads.join(','), "a,b,c") << "neither a name made of a value nor none is loaded";
    Await(State().SaveGameAsync("slot"));
    LoadsByName::loads.clear();
    Await(State().LoadGameAsync("slot"));
    EXPECT_EQ(LoadsByName::loads.join(','), "a,b,c");
}

TEST_F(ScriptPlayerTest, OneOffScriptsRunSideBySideAndCanBeCancelled) {
    // The first wait does not hold the story, so `main` prints at 3 seconds. One-off b prints at 1
    // and is cancelled at 1.5, before its second wait ends at 2, when a prints.
    Play("@wait 9 wait:false|@wait 3|main");
    CancellationSource cancellation;
    Player().PlayOneOffAsync("a", Lines("@wait 2|a"));
    Player().PlayOneOffAsync("b", Lines("@wait 1|b|@wait 1|cancelled"), cancellation.Token());
    const auto failing = Player().PlayOneOffAsync("c", Lines("@set a = 1 / 0|never"));
    clock.Advance(1.5);
    cancellation.Cancel();
    // Index 1 is the main script's `@wait 3`: one-off scripts do not move its position.
    EXPECT_EQ(Player().PlayedIndex(), 1);
    clock.Advance(2);
    EXPECT_EQ(Printed(), "b|a|main");
    // The error stays in the task until its result is asked for, and names the one-off script as
    // its source.
    EXPECT_THAT([&] { failing.Result(); }, testing::ThrowsMessage<Error>("c, line 1: division by zero"));
}

TEST_F(ScriptPlayerTest, WhatAChoiceDoesSteersTheMainScript) {
    // A jump waits until the one-off script is done, so "done first" comes before "there". A
    // `@Gosub` after a `@Goto` returns to the jump's target and not to where the story stood. A
    // failed script does not let the story go on, even with autoPlay.
    const std::vector<std::tuple<QString, bool, QString>> cases = {
        {"", true, "after"},
        {"", false, ""},
        {"@Goto there|done first", false, "done first|there"},
        {"@Gosub sub", false, "sub|after"},
        {"@Goto there|@Gosub sub", false, "sub|there"},
        {"@Goto nowhere", true, ""},
    };
    for (const auto& [text, autoPlay, expected] : cases) {
        Play("@stop|after|@stop|== there|there|@stop|== sub|sub|@return");
        Player().PlayOnSelectAsync("choice", Lines(text), autoPlay);
        EXPECT_EQ(Printed(), expected) << text.toStdString();
    }
}

TEST_F(ScriptPlayerTest, AJumpFromAOneOffScriptCancelsTheRunningCommand) {
    Play("@wait 1|left behind|== there|there|@wait 5|end");
    Player().PlayOneOffAsync("jump", "@goto there");
    // Four seconds lie past the cancelled wait of 1 and before the end of the new one at 5, so
    // neither "left behind" nor "end" may appear.
    clock.Advance(4);
    EXPECT_EQ(Printed(), "there");
}

// The number only makes distinct types, so that one engine can hold two of these services.
template <int Number>
struct CountsResets : Service {
    void ResetService() override { ++resets; }
    int resets = 0;
};

TEST_F(ScriptPlayerTest, GoingToAnotherScriptResetsAllButTheMarkedServicesAndTheVariables) {
    // Services have to be added before the engine initializes, hence the callback.
    Restart([&] {
        engine->Add<CountsResets<0>>();
        engine->Add<CountsResets<1>>({.doNotReset = true});
    });
    WriteScript("Other", "@goto Other#on|== on|@goto Last# reset:false");
    WriteScript("Last", "{kept}");
    Play("@set kept = 7|@goto Other#");
    EXPECT_EQ(Printed(), "7");
    // Only the step from Main to Other resets: `Other#on` stays in the same script and the last
    // jump has `reset:false`. The counts are compared with each other because Play resets the
    // state as well.
    EXPECT_EQ(Get<CountsResets<0>>().resets, Get<CountsResets<1>>().resets + 1);
}

}  // namespace
}  // namespace novel
