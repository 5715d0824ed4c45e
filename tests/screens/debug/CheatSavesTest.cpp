// The cheat menu's local saves and state snapshot, on the whole game.

#include <QDir>

#include "../../services/ServicesTest.h"
#include "device/FakePlatform.h"
#include "novel/state/StateManager.h"
#include "novel/state/VariableManager.h"
#include "screens/debug/cheat/CheatMenuUI.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/player/Wallet.h"
#include "ui/widgets/FakeLoaderPopup.h"

namespace {

// Launches the game in the constructor, so each test begins with a running game and writes its
// save files afterwards. The helpers look up the menu's parts and the services at each call and
// need that launch to have happened.
class CheatSavesTest : public ServicesTest {
protected:
    CheatSavesTest() { Launch(); }

    CheatMenuUI& Menu() { return *game.FindUI<CheatMenuUI>(); }
    CheatLocalSaves& Saves() { return *Menu().LocalSaves(); }
    CheatSnapshot& Snapshot() { return *Menu().Snapshot(); }
    novel::VariableManager& Variables() { return game.Get<novel::VariableManager>(); }
    bool LoaderShown() { return game.FindUI<FakeLoaderPopup>()->Visible(); }

    // A file of the save folder, written as another program would.
    void WriteSave(const QString& file, const QByteArray& text) {
        const QString path = game.Device().data.PathOf("saves/" + file);
        // Creates the folders on the way, which a name such as deep/Inner.json needs, since QFile
        // does not create them.
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        // ASSERT_TRUE requires a function that returns void, and a failure leaves only this
        // helper: the test is marked as failed but goes on. The file is closed as the helper
        // returns, so its text is complete for whoever reads it next.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    QString Clipboard() { return game.platform.clipboard.text; }
};

}  // namespace

TEST_F(CheatSavesTest, TheListHoldsTheSaveFilesButTheGlobalSaveInAnyCase) {
    // Each name tries one rule: the global save in two spellings, a foreign extension, an
    // extension in capitals, a subfolder and a suffix after .json. On a file system that ignores
    // case the two global saves are one file, which the checks allow for.
    for (const QString file : {"Book_1_Part_1.json", "GlobalSave.json", "globalSAVE.json", "notes.txt", "Shouty.JSON",
                               "deep/Inner.json", "Book_1_Part_1.json.previous"}) {
        WriteSave(file, "{}");
    }
    EXPECT_TRUE(Saves().SaveNames().isEmpty()) << "the list is read a while after the start";
    game.clock.Advance(CheatLocalSaves::FillDelaySeconds);
    const QStringList names = Saves().SaveNames();
    EXPECT_TRUE(names.contains("Book_1_Part_1"));
    // The names are checked one by one instead of comparing the whole list, so saves that the game
    // itself writes do not matter. The check for a dot catches both an extension left on the name
    // and the .previous file.
    for (const QString& name : names) {
        EXPECT_NE(name.toLower(), "globalsave");
        EXPECT_FALSE(name.contains("Shouty") || name.contains("Inner") || name.contains("notes") || name.contains('.'))
            << name.toStdString();
    }
}

TEST_F(CheatSavesTest, APickIsTheNameShownThoughTheListChangesUnderIt) {
    WriteSave("Book_2_Part_1.json", R"({"slot": "two one"})");
    WriteSave("Book_2_Part_2.json", R"({"slot": "two two"})");
    // Reads the folder at once, without waiting for the delay after the start.
    Saves().Refresh();
    EXPECT_FALSE(Saves().CanCopy());
    // Copying with nothing picked only logs; CanCopy is false for the same case.
    Saves().CopySaveFileToClipboard();
    EXPECT_TRUE(game.log.Contains("File name is null or empty."));

    // The pick is made by position, yet what must be kept is the name: the new file below moves
    // each later entry down by one, and a kept position would then point at another save.
    Saves().OnSaveSelected(int(Saves().SaveNames().indexOf("Book_2_Part_2")));
    // A save that comes before it in the list, as the menu shows again.
    WriteSave("Book_1_Part_9.json", R"({"slot": "one nine"})");
    Menu().Show();
    EXPECT_EQ(Saves().SaveNames().at(Saves().SelectedIndex()), "Book_2_Part_2");
    Saves().CopySaveFileToClipboard();
    EXPECT_EQ(Clipboard(), R"({"slot": "two two"})");
    EXPECT_TRUE(game.log.Contains("Successfully copied \"Book_2_Part_2.json\" to clipboard."));

    // The picked file disappears after the list was read. Copying reads the file at that moment,
    // so it reports the full path and leaves the earlier text on the clipboard.
    QFile::remove(game.Device().data.PathOf("saves/Book_2_Part_2.json"));
    Saves().CopySaveFileToClipboard();
    EXPECT_TRUE(game.log.Contains("Save file not found: " + game.Device().data.PathOf("saves/Book_2_Part_2.json")));
    EXPECT_EQ(Clipboard(), R"({"slot": "two two"})");
}

TEST_F(CheatSavesTest, ASnapshotComesBackWithNothingLostOrAdded) {
    game.clock.Advance(2);
    Variables().SetVariableValue("G_CheatProbe", "before");
    game.Get<Wallet>().Grant(CurrencyType::Diamonds, 7, GrantReason::Tutorial);
    // Taken after the grant, so this is the balance that the snapshot holds and that the load has
    // to restore.
    const int diamonds = PlayerState::DiamondsCount();
    Await(Snapshot().SaveAsync());
    EXPECT_TRUE(game.log.Contains("CheatMenu: State saved in memory."));
    EXPECT_FALSE(LoaderShown());

    Variables().SetVariableValue("G_CheatProbe", "after");
    // This variable does not exist in the snapshot. A load that only wrote the saved values over
    // the present ones would leave it behind.
    Variables().SetVariableValue("G_CheatAdded", "new");
    game.Get<Wallet>().Grant(CurrencyType::Diamonds, 50, GrantReason::Tutorial);
    // Puts the newer values into the stored global save as well, so that the checks on storage
    // below can pass only if the load replaced them there too.
    Await(game.Get<ICustomSaves>().SaveGlobalAsync(false));
    Await(Snapshot().LoadAsync());

    EXPECT_EQ(Variables().GetVariableValue("G_CheatProbe"), "before");
    EXPECT_EQ(Variables().GetVariableValue("G_CheatAdded"), "");
    EXPECT_EQ(PlayerState::DiamondsCount(), diamonds);
    EXPECT_EQ(game.Device().preferences.GetInt("G_Diamonds"), diamonds) << "the mirror follows the save";
    const auto stored = game.Get<novel::StateManager>().StoredGlobalState();
    // Checked before it is dereferenced on the next line.
    ASSERT_TRUE(stored);
    const auto storedVariables = novel::VariableManager::GlobalVariablesOf(*stored);
    EXPECT_EQ(storedVariables->value("G_CheatProbe"), "before")
        << "the global save holds the snapshot, not the state it replaced";
    // A missing variable and an empty one both read as empty text above; only the stored map can
    // show that the name is really gone.
    EXPECT_FALSE(storedVariables->contains("G_CheatAdded"));
    EXPECT_FALSE(LoaderShown());
}

TEST_F(CheatSavesTest, ALoadWithoutASnapshotOrItsSlotChangesNothingAndHidesTheLoader) {
    Variables().SetVariableValue("G_CheatProbe", "kept");
    Await(Snapshot().LoadAsync());
    EXPECT_TRUE(game.log.Contains("CheatMenu: No Save State."));
    EXPECT_FALSE(LoaderShown());

    // Now there is a snapshot in memory, but its slot is deleted before the load, which is the
    // second way for a load to find nothing.
    Await(Snapshot().SaveAsync());
    Variables().SetVariableValue("G_CheatProbe", "changed since");
    game.Get<novel::StateManager>().DeleteSlot(CheatSnapshot::SlotName);
    game.clock.Settle();
    Await(Snapshot().LoadAsync());
    EXPECT_TRUE(game.log.Contains("CheatMenu: The snapshot's slot RollBackSlotKey is missing or unreadable."));
    // The value set after the snapshot stays, so the failed load has not half restored the older
    // state.
    EXPECT_EQ(Variables().GetVariableValue("G_CheatProbe"), "changed since");
    EXPECT_FALSE(LoaderShown());
    // A failed load must also release the busy state, or the next save or load could not be told
    // from one still running.
    EXPECT_FALSE(Snapshot().Busy());
}
