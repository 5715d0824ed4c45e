/*
 * Plays short scripts and reads the backlog back as one string, to pin down what is recorded,
 * under which name, and what survives a save, a rollback or a new episode. The fixture's taps
 * drive the script through the real input, while choices are added to the backlog directly. The
 * last test leaves the engine out and works on the container of entries, whose copies must be
 * independent of each other.
 */
#include "ScriptFixture.h"
#include "novel/actors/printers/ContinueInput.h"
#include "novel/actors/stage/CharacterManager.h"
#include "novel/commands/BuiltInCommands.h"
#include "novel/state/Backlog.h"

namespace novel {
namespace {

class BacklogTest : public ScriptFixture {
protected:
    BacklogTest() { StartEngine(); }

    // Also called in the middle of a test, to begin again with an engine that has read nothing.
    // Mira's name follows the variable "name" and Odile's is fixed, which gives the tests both
    // kinds of speaker; the merged cast is invalidated after the inserts so that it takes them in.
    void StartEngine() {
        Restart([this] {
            auto& cast = engine->Configuration<CharactersConfiguration>();
            cast.UngroupedMetadata.insert("Mira", {.DisplayName = "{name}"});
            cast.UngroupedMetadata.insert("Odile", {.DisplayName = "Madame Varenne"});
            cast.InvalidateMergedMapCache();
        });
        AddBuiltInCommands(Scripts().Commands());
    }

    // Once the line has been revealed.
    void Tap(int times = 1) {
        for (int tap = 0; tap < times; ++tap) {
            // The step reveals the line, so that the trigger moves on from it. Settling then lets
            // the script reach its next line before another tap.
            clock.Advance(1);
            Get<ContinueInput>().Trigger();
            clock.Settle();
        }
    }

    // "speaker: text" for a line, and "[summary] [*chosen]" for a choice.
    static QString Entries() {
        QStringList shown;
        for (const BacklogEntry& entry : Get<Backlog>().Entries()) {
            QStringList options;
            for (const BacklogOption& option : entry.options)
                options.append((option.chosen ? "*" : "") + option.summary);
            shown.append(entry.IsChoice() ? '[' + options.join(", ") + ']' : entry.speaker + ": " + entry.text);
        }
        return shown.join('|');
    }
};

TEST_F(BacklogTest, LinesAndChoicesStandInTheOrderReadUnderTheNamesThenShown) {
    Play(R"(@set name = "Ada"|Rain, <i>again</i>.|Mira: Late, {name}.|@set name = "Bea"|Mira: And you?|)"
         R"(Odile: Come in.|Stranger: Who?|@print "Last." br:2 reset:false|@stop)");
    // Three taps lead from the rain to Odile's line, which is why the choice is expected between
    // her and the stranger.
    Tap(3);
    Get<Backlog>().AddChoice({{"Stay", false}, {"Go", true}});
    // A choice without options leaves no entry.
    Get<Backlog>().AddChoice({});
    Tap(2);
    EXPECT_EQ(Entries(),
              ": Rain, <i>again</i>.|Ada: Late, Ada.|Bea: And you?|Madame Varenne: Come in.|[Stay, *Go]|"
              "Stranger: Who?|: Last.")
        << "a name is kept as it was when its line was read, an uncast speaker by their id";
}

TEST_F(BacklogTest, OnlyTheNewestEntriesAreKept) {
    auto& backlog = Get<Backlog>();
    // Adds up what the signal reports, so it does not matter whether entries are dropped singly or
    // in a batch.
    qsizetype dropped = 0;
    QObject::connect(&backlog, &Backlog::OnDropped, [&](qsizetype oldest) { dropped += oldest; });
    for (int line = 0; line < Backlog::kMostEntries + 5; ++line) backlog.AddMessage("", QString::number(line));
    ASSERT_EQ(backlog.Entries().size(), Backlog::kMostEntries);
    // Five lines too many were added, numbered from 0, so 0 to 4 are gone.
    EXPECT_EQ(backlog.Entries().front().text, "5");
    EXPECT_EQ(backlog.Entries().back().text, QString::number(Backlog::kMostEntries + 4));
    EXPECT_EQ(dropped, 5);
}

TEST_F(BacklogTest, ASlotAndARollbackBringBackWhatWasReadThenAndANewEpisodeStartsEmpty) {
    Play("One.|@stop|Two.|@stop|Three.");
    Tap();
    Get<Backlog>().AddChoice({{"On", true}});
    State().AllowPlayerRollback();
    Player().Continue();
    clock.Settle();
    Await(State().SaveGameAsync("slot"));
    const QString saved = ": One.|[*On]|: Two.";
    ASSERT_EQ(Entries(), saved);

    Tap();
    // The rollback below returns to before this Continue, when "Three." had not been read.
    State().AllowPlayerRollback();
    Player().Continue();
    clock.Settle();
    EXPECT_EQ(Entries(), saved + "|: Three.");
    ASSERT_TRUE(Await(State().RollbackAsync()));
    EXPECT_EQ(Entries(), saved) << "a rollback forgets what was read after its point";

    // With a new engine, whatever the load shows must come from the slot and not from memory.
    StartEngine();
    EXPECT_EQ(Entries(), "");
    Await(State().LoadGameAsync("slot"));
    clock.Settle();
    EXPECT_EQ(Entries(), saved) << "and a slot does not print its last line a second time";

    Await(State().ResetStateAsync());
    EXPECT_EQ(Entries(), "");

    WriteScript("Next", "Next episode.");
    Play("Before.|@goto Next#");
    Tap();
    EXPECT_EQ(Entries(), ": Next episode.") << "a jump into another episode's script starts it anew";
}

TEST(BacklogEntriesTest, ACopyStaysAsItWasWhileTheOriginalGoesOnAndACopySetBackGoesItsOwnWay) {
    const auto texts = [](const BacklogEntries& entries) {
        QStringList all;
        for (const BacklogEntry& entry : entries) all.append(entry.text);
        return all.join(',');
    };
    const auto numbers = [](int from, int to) {
        QStringList all;
        for (int number = from; number < to; ++number) all.append(QString::number(number));
        return all.join(',');
    };
    BacklogEntries live;
    for (int line = 0; line < 40; ++line) live.Append({.text = QString::number(line)});
    const BacklogEntries snapshot = live;
    for (int line = 40; line < 100; ++line) live.Append({.text = QString::number(line)});
    // Dropping 70 goes through the 40 entries that the snapshot also has and 30 of those added
    // since, leaving 70 to 99.
    live.DropOldest(70);
    EXPECT_EQ(texts(snapshot), numbers(0, 40));
    EXPECT_EQ(texts(live), numbers(70, 100));

    // Two copies of one snapshot each add a forty-first entry; neither may see the other's, nor
    // may the snapshot grow.
    BacklogEntries back = snapshot;
    back.Append({.text = "other"});
    BacklogEntries again = snapshot;
    again.Append({.text = "another"});
    EXPECT_EQ(texts(back), numbers(0, 40) + ",other");
    EXPECT_EQ(texts(again), numbers(0, 40) + ",another");
    EXPECT_EQ(texts(snapshot), numbers(0, 40));
    EXPECT_EQ(texts(live), numbers(70, 100));
    live.DropOldest(30);
    EXPECT_TRUE(live.isEmpty());
}

}  // namespace
}  // namespace novel
