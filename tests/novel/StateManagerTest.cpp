/*
 * Plays short scripts, then saves, resets, rolls back or restarts in the midst of them and
 * compares the printed lines with those the story should go on to print. A script is one string
 * whose lines are parted by |, and Printed() is compared in the same form. A save or reset that a
 * test starts without Await can still be pending when the next statement runs, and several tests
 * depend on that. A Restart between saving and loading makes the slot the source of what comes
 * back.
 */
#include "ScriptFixture.h"

namespace novel {
namespace {

class StateManagerTest : public ScriptFixture {};

struct Panel : ManagedUI {};

TEST_F(StateManagerTest, ASlotSavedBeforeAnyCommandResumesThereThroughCallsLoopsAndConditions) {
    WriteScript("Shared", "== count|@set n += 1|@wait 1|@gosub say|@return|== say|n is {n}|@return");
    WriteScript("Last", "the end at {n}");
    std::vector<qsizetype> printedBefore;
    QObject::connect(&Player(), &ScriptPlayer::OnCommandExecutionStart, [&] {
        // The slot is named before the push below, so slot 0 belongs to printedBefore[0], and so
        // on. Swapping the two lines would shift every slot by one.
        State().SaveGameAsync(QString::number(printedBefore.size()));
        printedBefore.push_back(printed.size());
    });
    Play("== top|@gosub Shared#count|@if n == 1|one|@elseif n == 2|two|@else|many|@end|@goto top if:n < 3|@goto Last#");
    // Three rounds wait one second each, so five seconds reach the end of the story.
    clock.Advance(5);
    const QStringList transcript = printed;
    ASSERT_EQ(Printed(), "n is 1|one|n is 2|two|n is 3|many|the end at 3");

    for (size_t slot = 0; slot < printedBefore.size(); ++slot) {
        Restart();
        Await(State().LoadGameAsync(QString::number(slot)));
        clock.Advance(5);
        // A slot saved once "n is 1" and "one" were printed must go on with "n is 2": neither
        // repeat a line nor skip one.
        EXPECT_EQ(Printed(), transcript.mid(printedBefore[slot]).join('|')) << "slot " << slot;
    }
}

TEST_F(StateManagerTest, ASaveBetweenATapAndItsJumpLosesNothing) {
    Play("@stop|wrong|== there|{n}");
    // The jump is taken after the lines behind it: n becomes 1, then 11, and then "there" prints
    // it. A 1 would mean that the load lost the last line, a 12 that it ran the first one again.
    Player().PlayOnSelectAsync("choice", Lines("@set n += 1|@Goto there|@wait 1|@set n += 10"), false);
    Await(State().SaveGameAsync("slot"));
    Restart();
    Await(State().LoadGameAsync("slot"));
    clock.Advance(2);
    EXPECT_EQ(Printed(), "11");
}

TEST_F(StateManagerTest, RollbackReturnsToChoicesAndLeavesGlobalsAlone) {
    Play("@set n = 1|@stop|@set n = 2|@stop|@set n = 3; G_Paid = 1|@stop");
    EXPECT_FALSE(Await(State().RollbackAsync()));
    for (int choice = 0; choice < 2; ++choice) {
        // Makes the current stop a point to return to. The third stop gets none, so two rollbacks
        // succeed and a third finds nothing.
        State().AllowPlayerRollback();
        Player().Continue();
    }
    Player().PlayOnSelectAsync("choice", Lines("@wait 1|cancelled"), true);
    for (const auto* expected : {"2", "1"}) {
        EXPECT_TRUE(Await(State().RollbackAsync()));
        EXPECT_EQ(Vars().GetVariableValue("n"), expected);
    }
    // Longer than the choice's wait of one second, so its line would have been printed by now had
    // the rollback not ended it.
    clock.Advance(2);
    EXPECT_EQ(Printed(), "");
    // Index 0 is the first @set, so 1 is the first @stop.
    EXPECT_EQ(Player().PlayedIndex(), 1);
    EXPECT_EQ(Vars().GetVariableValue("G_Paid"), "1");
    EXPECT_FALSE(Await(State().RollbackAsync()));
}

// Many stops, each adding a variable and rewriting one, so that every rollback point and every slot holds a story
// with another set of variables.
TEST_F(StateManagerTest, EachRollbackPointAndSlotHoldsTheVariablesOfItsStop) {
    constexpr int kStops = 80;
    constexpr int kCross = 50;
    const auto withMood = [&] { engine->Configuration<VariablesConfiguration>().predefined = {{"mood", "calm"}}; };
    Restart(withMood);
    QStringList lines;
    for (int stop = 0; stop < kStops; ++stop) {
        lines << Format("@set v{0} = {0}; n = {0}", stop) << (stop == kCross ? "@set mood = \"cross\"" : "") << "@stop";
    }
    Play(lines.join('|'));
    const auto expectStop = [&](int stop) {
        EXPECT_EQ(Vars().GetVariableValue("n"), QString::number(stop));
        EXPECT_EQ(Vars().GetVariableValue("mood"), stop < kCross ? "calm" : "cross") << "at stop " << stop;
        // Variables of later stops must be absent, not merely old: at stop 33, v33 is "33" and v34
        // has no value.
        for (int other = 0; other < kStops; ++other) {
            EXPECT_EQ(Vars().FindVariable(Format("v{0}", other)),
                      other <= stop ? std::optional(QString::number(other)) : std::nullopt)
                << "v" << other << " at stop " << stop;
        }
    };
    // Ends on stop 79, which has neither a slot nor a rollback point.
    for (int stop = 0; stop < kStops - 1; ++stop) {
        Await(State().SaveGameAsync(QString::number(stop)));
        State().AllowPlayerRollback();
        Player().Continue();
    }
    expectStop(kStops - 1);
    // A slot holds them as one map, by name.
    Variables all{{"mood", "cross"}};
    for (int stop = 0; stop < kStops; ++stop) all.insert(Format("v{0}", stop), QString::number(stop));
    all.insert("n", QString::number(kStops - 1));
    // Compared as text, so a missing or surplus entry shows as well as a wrong value: 80 numbered
    // variables, n and mood.
    EXPECT_EQ(ParseJson(State().CaptureState().Serialize())["Variables.GameState"].dump(), ToJson(all).dump());
    // The latest points are kept; each rollback goes one further back.
    for (int stop = kStops - 2; stop > kStops - 20; --stop) {
        ASSERT_TRUE(Await(State().RollbackAsync()));
        expectStop(stop);
    }
    // The first stop, one before mood changes, the very stop that changes it, and the last one
    // saved.
    for (const int stop : {0, 33, kCross, kStops - 2}) {
        Restart(withMood);
        Await(State().LoadGameAsync(QString::number(stop)));
        expectStop(stop);
    }
}

TEST_F(StateManagerTest, AResetKeepsNamedServicesAndWhatWasShownAfterItBegan) {
    uis.Add<Panel>({"Before"});
    uis.Add<Panel>({"After"});
    Restart();
    Play("@set n = 1|@showUI Before time:0|@wait 1|too late");
    WriteScript("Next", "n is {n}");
    QObject::connect(&State(), &StateManager::OnResetFinished, [&] { printed.append("finished"); });

    // Not awaited yet, so that the other panel can be shown while the reset is under way. The
    // variables are named as kept, which is why the next script still finds n at 1.
    const auto reset =
        State().ResetStateAsync({"VariableManager"}, {[] { return Player().PreloadAndPlayAsync("Next"); }});
    Get<UIManager>().GetUI("After")->Show();
    Await(reset);
    // Past the old script's wait, whose "too late" must not appear.
    clock.Advance(2);
    EXPECT_EQ(Printed(), "n is 1|finished");
    EXPECT_FALSE(Get<UIManager>().GetUI("Before")->Visible());
    EXPECT_TRUE(Get<UIManager>().GetUI("After")->Visible());
}

TEST_F(StateManagerTest, TheLaterOfTwoChangesWinsAndNoSlotIsWrittenMeanwhile) {
    Play("@set n = 1|@wait 1|loaded {n}");
    Await(State().SaveGameAsync("slot"));
    WriteScript("Next", "next");

    const auto reset = State().ResetStateAsync({}, {[] { return Player().PreloadAndPlayAsync("Next"); }});
    // The refusal is read off the task directly, while the reset is pending. The slot written
    // before must stay loadable, as the next line needs it.
    EXPECT_THROW(State().SaveGameAsync("slot").Result(), Error);
    Await(State().LoadGameAsync("slot"));
    clock.Advance(2);
    EXPECT_TRUE(reset.IsCancelled());
    EXPECT_EQ(Printed(), "loaded 1");
}

TEST_F(StateManagerTest, AFailedLoadStillFinishes) {
    // The object is never closed, so parsing fails; the load has to throw and still send its
    // finishing signal.
    dataFolder.Write("saves/slot.json", "{ torn");
    QObject::connect(&State(), &StateManager::OnGameLoadFinished, [&] { printed.append("finished"); });
    EXPECT_THROW(Await(State().LoadGameAsync("slot")), Error);
    EXPECT_EQ(Printed(), "finished");
    EXPECT_FALSE(State().SlotExists("slot"));
}

TEST_F(StateManagerTest, TheGameSlotsAreTheStoriesOwnAsTheNextReadWouldFindThem) {
    Await(State().SaveGlobalAsync());
    Await(State().SaveSettingsAsync());
    EXPECT_THAT(State().GameSlots(), testing::IsEmpty());

    // A slot of which just the previous copy is left still counts, while a damaged file does not.
    dataFolder.Write("saves/Book_9_Part_1.json.previous", "{}");
    dataFolder.Write("saves/Book_2_Part_1.json.damaged", "{}");
    const Task<> writing = State().SaveGameAsync("Book_1_Part_2");
    EXPECT_THAT(State().GameSlots(), testing::ElementsAre("Book_1_Part_2", "Book_9_Part_1"));
    Await(writing);
    // The previous copy was this slot's one file, so deleting has to remove that too.
    State().DeleteSlot("Book_9_Part_1");
    EXPECT_THAT(State().GameSlots(), testing::ElementsAre("Book_1_Part_2"));
}

TEST_F(StateManagerTest, GlobalSavesOfOneFrameAreOneWriteOfItsEnd) {
    State().SaveGlobalAsync();
    const auto second = State().SaveGlobalAsync();
    // Set after both requests and still part of the write, since the state is taken when the write
    // is made and not when it is asked for.
    Vars().SetVariableValue("G_Coins", "5");
    Await(second);
    Vars().SetVariableValue("G_Coins", "6");
    EXPECT_EQ(VariableManager::GlobalVariablesOf(State().GlobalState())->value("G_Coins"), "5");
    // A second write would have put the first one aside as the previous copy.
    EXPECT_FALSE(QFile::exists(PreviousCopyOf(dataFolder.Path("saves/GlobalSave.json"))));

    // Not even the end of the game drops a save that was asked for.
    State().SaveGlobalAsync();
    Restart();
    EXPECT_EQ(Vars().GetVariableValue("G_Coins"), "6");
}

// Does during the start what the cloud save and an eager service do.
struct Downloads : Service {
    Task<> InitializeServiceAsync() override {
        Get<StateManager>().SaveGlobalAsync();
        co_await Delay(1);
        co_await Get<StateManager>().ReplaceGlobalStateAsync(
            StateMap::Parse(R"({"Variables.GlobalState": {"G_Coins": "9"}, "Newer": 1})"));
    }
};

TEST_F(StateManagerTest, AGlobalSaveReplacedDuringTheStartIsTheOneThatIsRead) {
    Restart([&] { engine->Add<Downloads>(); });
    EXPECT_EQ(Vars().GetVariableValue("G_Coins"), "9");
    // Started without the service, so the 9 has to come from the saved file. The entry "Newer",
    // which no service here reads, must be kept too.
    Restart();
    EXPECT_EQ(Vars().GetVariableValue("G_Coins"), "9");
    EXPECT_TRUE(State().GlobalState().Contains("Newer"));
}

}  // namespace
}  // namespace novel
