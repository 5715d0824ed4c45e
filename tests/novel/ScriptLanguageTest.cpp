/*
 * Checks the script language from single expressions up to whole scripts. Expressions go straight
 * to the evaluator, while scripts go through Play, which resets the state, writes Main and runs it
 * until it stops or waits. Results are read from Printed(), which also empties the list, and from
 * the log. Further tests cover the limits that end runaway scripts, the splitting and caching of
 * parameters, and translations that replace lines while a story is under way.
 */
#include "ScriptFixture.h"
#include "novel/resources/LocalizationManager.h"
#include "novel/script/ScriptError.h"
#include "novel/script/Syntax.h"

namespace novel {
namespace {

using testing::ElementsAre;
using Table = std::vector<std::pair<QString, QString>>;

class ScriptLanguageTest : public ScriptFixture {};

TEST_F(ScriptLanguageTest, ExpressionsGiveTheirValueOrTheirCause) {
    // Leaves n at 10 (4, 6, 5, 10), name as Robin, code as the text 007 and met as true for the
    // cases below.
    Scripts().Evaluator().Execute(u"n = 4; n += 2; n--; n *= 2; name = \"Ro\" + \"bin\"; code = \"007\"; met = n > 3;");
    // The second column is either the value as text or the message of the error. `%` binds like
    // `*` and keeps the sign of its left side: 1 + 6 - (-1) gives 8. `+` joins as soon as one side
    // is text, so 10 and 007 become 10007. `or` and `and` skip a right side that cannot matter,
    // which is why `n == 10 or 1 / 0` does not fail. The two very long inputs must hit the depth
    // limit before recursion uses up the stack.
    const Table cases = {
        {"1 + 2 * 3 - -4 % 3", "8"},
        {"(1 + 2) * n / 4", "7.5"},
        {"0.1 + 0.2", "0.3"},
        {"10 - 3 - 2", "5"},
        {"name + n + code", "Robin10007"},
        {R"("{name}, \"{n + 1}\"")", "Robin, \"11\""},
        {"unset + 1", "1"},
        {R"(unset == "" and unset == 0 and not unset)", "true"},
        {R"(n == "10" && name != "robin" && met == true)", "true"},
        {"n >= 10 and n <= 10 and !(n < 10)", "true"},
        {"true or false and false", "true"},
        {"n == 10 or 1 / 0", "true"},
        {"unset and 1 / unset", "false"},
        {"order or notes", "false"},
        {R"(choose(Max(1, Round(1.5)) == Random(2, 2), "yes", "no"))", "yes"},
        {"1 / unset", "division by zero"},
        {"name * 2", "'Robin' is not a number"},
        {"99999999 * 99999999", "the number is too large"},
        {"1 +", "the expression ends too soon"},
        {"(1", "')' is missing"},
        {"n = 3", "write '==' to compare"},
        {"1 2", "unexpected '2'"},
        {"Nope(1)", "unknown function 'Nope'"},
        {"Min(1)", "'Min' takes 2 value(s), not 1"},
        {QString(100'000, '('), "nested too deeply"},
        {QString(100'000, '-'), "nested too deeply"},
    };
    for (const auto& [expression, expected] : cases) {
        try {
            EXPECT_EQ(Scripts().Evaluator().Evaluate(expression).ToText(), expected);
        } catch (const ScriptError& error) {
            EXPECT_EQ(error.Message(), expected);
        }
    }
}

TEST_F(ScriptLanguageTest, ScriptsPrintWhatTheyShould) {
    WriteScript("Other", "top|@stop|== part|in part|@return");
    // `i` starts unset and counts as 0, so the loop prints 1, 2 and 3 before `i < 3` fails. A jump
    // with nothing after `#` starts at the top of the script. A condition that cannot be worked
    // out counts as not met, so an `@else` after it still runs.
    const Table cases = {
        {"// note||  Rain.  \r|\"Go,\" she said|\"Go\"", "Rain.|\"Go,\" she said|\"Go\""},
        {"Mira: Hi: you|Mira (Face>smile,Hat-): Hi", "Mira: Hi: you|Mira/Face>smile,Hat-: Hi"},
        {R"(\@home \{x} a\nb|5" nail [sic)", "@home {x} a\nb|5\" nail [sic"},
        {R"(@PRINT Note: two words Author:Old Tom|@NoteLine "at dock:7")", "Old Tom: Note: two words|at dock:7"},
        {"@SetCustomVariable a = 2|{a * 2}|@print no if:a > 2|@print yes if:a == 2", "4|yes"},
        {"@if 0|a|@elseif 1|b|@if 0|c|@else|d|@end|@elseif 1|e|@else|f|@end|g", "b|d|g"},
        {"@if 1|a|@else|b|@end|@if 0|c|@end|d", "a|d"},
        {"== again|@set i++|{i}|@goto again if:i < 3|@stop|never", "1|2|3"},
        {"@gosub a|back|@stop|== a|@gosub Other#part|a|@return", "in part|a|back"},
        {"@set to = \"Other\"|@goto {to}#|never", "top"},
        // What is wrong is skipped, but no story runs past a broken jump or into a part whose condition is broken.
        {"@nope|@wait soon|{1 / 0}|on", "on"},
        {"@if 1 +|a|@elseif 1 / 0|b|@else|c|@end", "c"},
        {"@else|a|@if 0|b", "a"},
        {"a|@goto nowhere|b", "a"},
        {"a|@goto ../Other#|b", "a"},
        {"a|@return|b", "a"},
    };
    for (const auto& [script, expected] : cases) {
        // Play unloads the scripts and rewrites Main, so each case runs its own text.
        Play(script);
        EXPECT_EQ(Printed(), expected) << script.toStdString();
        EXPECT_FALSE(Player().Playing());
    }
}

TEST_F(ScriptLanguageTest, ProblemsNameScriptLineAndCauseFromTheTopDown) {
    Play("@goto harbour|@wait 1 colour:red|@nope|== a|== a|@set a|@wait|@print \"x|@if 1|Hi {Nope()}");
    EXPECT_THAT(log.Lines(Log::Level::Warning),
                ElementsAre("Main, line 1: unknown label 'harbour'", "Main, line 2: unknown parameter 'colour'",
                            "Main, line 3: unknown command 'nope'", "Main, line 5: the label 'a' is already used",
                            "Main, line 6: expected '=' after 'a'", "Main, line 7: the command needs a value",
                            "Main, line 8: '\"' is never closed", "Main, line 9: '@if' has no '@end'",
                            "Main, line 10: unknown function 'Nope'", "Main, line 1: unknown label 'harbour'"));
    EXPECT_EQ(log.Lines(Log::Level::Error).size(), 9);
}

TEST_F(ScriptLanguageTest, NoScriptRunsAway) {
    // Together with `@goto Other#` in Main this makes a loop across two scripts, which must be
    // caught as well as one inside a single script.
    WriteScript("Other", "@goto Main#");
    content.Write("Audio/rain.ogg", "");
    // In the doubling case `s` has 2 characters and would reach 2,097,152 after 20 rounds, so the
    // text limit has to strike on the way. The last case is exactly as long as a line may be,
    // since `@print ` takes 7 characters, so it is refused for its depth and not its length.
    const Table cases = {
        {"== a|@wait 0|@goto a", "Main, line 3: endless loop"},
        {"@goto Other#", "endless loop"},
        {"== a|@choice Again|@goto a", "Main, line 2: too many open choices"},
        {"== a|@music rain|@music stop:true|@goto a", "Main, line 2: too many sounds at once"},
        {"== a|@gosub a", "too many '@gosub'"},
        {"@set s = \"ab\"|== a|@set s += s; n++|@goto a if:n < 20|@set n = 1 / 0", "the text is too long"},
        {"@print " + QString(syntax::kLongestLine - 7, '['), "nested too deeply"},
    };
    for (const auto& [script, cause] : cases) {
        // Several cases share a cause, so an entry left from the one before could hide a failure.
        log.Clear();
        Play(script);
        EXPECT_TRUE(log.Contains(cause)) << cause.toStdString();
        EXPECT_FALSE(Player().Playing());
    }
}

// A longer line would freeze the window while it is laid out, so the script's reader refuses it as soon as it loads.
TEST_F(ScriptLanguageTest, ALineLongerThanTheLimitIsRefusedWithItsScriptAndLine) {
    const QString longest(syntax::kLongestLine, 'a');
    // The marker `> ` counts towards the length: 2 characters plus 9,998 just fit, while the first
    // translation is too long.
    WriteScript("Main.es", "< first|> " + longest + "a|< last|> " + longest.sliced(2));
    Play("first|Mira: " + longest + "|  " + longest + "  |" + longest + "a|@stop|last");
    EXPECT_THAT(log.Lines(Log::Level::Warning), ElementsAre("Main, line 2: the line is longer than 10,000 characters",
                                                            "Main, line 4: the line is longer than 10,000 characters"));
    EXPECT_EQ(Printed(), "first|" + longest);

    // The translation is read only once its language is selected, so its warning appears after
    // Continue.
    Get<LocalizationManager>().SelectLocale("es");
    Player().Continue();
    EXPECT_EQ(Printed(), longest.sliced(2));
    EXPECT_TRUE(log.Contains("Main.es, line 2: the line is longer than 10,000 characters"));
}

// Executes nothing; the test reads its parameters directly.
struct Probe : Command {
    Parameter<QString> Text{this, Nameless};
    Parameter<QStringList> Items{this, "items"};
    Parameter<NumberList> Position{this, "pos"};
    LinesParameter Do{this, "do"};
    Task<> ExecuteAsync(CommandContext) override { return {}; }
};

TEST_F(ScriptLanguageTest, ParametersAreSplitAndWorkedOutOnceARun) {
    int calls = 0;
    Scripts().Commands().Add<Probe>("probe", "Probe");
    // Counts its calls, so the value shows how often the expression was worked out.
    Scripts().Functions().Add("Next", 0, [&](auto) { return ++calls; });
    const auto script = Scripts().Parse(
        "Main", "\n@probe {Next()} items:\"a, b\",c pos:,1.5 do:[@wait 1 if:x] [@print \"]\"]\n@set a+=1\nMira: {x}\n");
    auto& probe = dynamic_cast<Probe&>(*script->Commands()[0]);
    // A comma inside quotes does not split an item, an empty place in `pos` becomes nullopt, and a
    // `]` inside quotes does not close a line of `do`.
    EXPECT_THAT(probe.Items.Get(), ElementsAre("a, b", "c"));
    EXPECT_THAT(probe.Position.Get(), ElementsAre(std::nullopt, 1.5));
    EXPECT_THAT(probe.Do.Get(), ElementsAre("@wait 1 if:x", "@print \"]\""));
    // Both reads give 1, joined as text to "11": the value is kept for the run. BeginRun drops it,
    // and the next read calls Next again.
    EXPECT_EQ(probe.Text.Get() + probe.Text.Get(), "11");
    probe.BeginRun();
    EXPECT_EQ(probe.Text.Get(), "2");

    // Line indexes start at 0 and the final line break adds no line. The empty first line has no
    // raw text, and the others give theirs without command name or author.
    EXPECT_EQ(script->LineCount(), 4);
    EXPECT_EQ(script->RawText(0), std::nullopt);
    EXPECT_EQ(script->RawText(2), "a+=1");
    EXPECT_EQ(script->RawText(3), "{x}");
}

TEST_F(ScriptLanguageTest, ATranslationTakesOverInTheMiddleOfAScript) {
    WriteScript("Main.es", "< Hello {n}|> Hola {n}|< Broken|> Roto {");
    Play("@set n = 1|Hello {n}|@stop|Mira: Hello {n}|Broken|@stop|Hello {n}");
    // Forces Continue to load Main again under the new language while the player keeps its place.
    Scripts().UnloadAllScripts();
    Get<LocalizationManager>().SelectLocale("es");
    Player().Continue();
    EXPECT_EQ(Player().Playlist()->RawText(3), "Hello {n}");
    // There is no French file, so the last line comes out as written.
    Get<LocalizationManager>().SelectLocale("fr");
    Player().Continue();
    EXPECT_EQ(Printed(), "Hello 1|Mira: Hola 1|Broken|Hello 1");
    EXPECT_TRUE(log.Contains("Main.es, line 4"));
}

TEST_F(ScriptLanguageTest, ALineReadAgainAfterAChangeOfLanguageIsReadInTheNewOne) {
    WriteScript("Main.es", "< Night falls.|> Cae la noche.");
    // The line is first read in the original, so the second pass shows that this earlier reading
    // is not reused.
    Play("== top|Night falls.|@stop|@goto top");
    Get<LocalizationManager>().SelectLocale("es");
    Player().Continue();
    EXPECT_EQ(Printed(), "Night falls.|Cae la noche.");
}

}  // namespace
}  // namespace novel
