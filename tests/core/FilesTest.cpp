/*
 * Checks that saved files survive failures, damage and misuse, and that content is found across
 * several folders. Each test works in a scratch folder of its own. WriteFileDurably is tested
 * alone first, then DataFolder, which queues changes, answers reads from them at once and sets
 * aside what it cannot read. Content lookup and the log file's size limit follow.
 */
#include "core/Files.h"

#include <QDir>

#include "core/Content.h"
#include "core/DataFolder.h"
#include "core/Json.h"
#include "core/Log.h"
#include "support/Testing.h"

namespace {

class FilesTest : public testing::Test {
protected:
    Clock clock{Clock::Stepped};
    ScratchFolder scratch;
};

TEST_F(FilesTest, AFailureAtAnyStepLeavesTheOldOrTheNewFile) {
    using enum WriteStep;
    // Each round first writes "old" undisturbed and then fails at one step. The new file takes its
    // name at Rename, so a failure at SyncFolder, which comes later, already finds "new" in place.
    for (const auto failing : {Create, Write, Sync, KeepPrevious, Rename, SyncFolder}) {
        WriteFileDurably(scratch.Path("save"), "old");
        const auto failAtStep = [&](WriteStep step) {
            if (step == failing) throw Error("disk full");
        };
        EXPECT_THROW(WriteFileDurably(scratch.Path("save"), "new", failAtStep), Error);
        EXPECT_EQ(scratch.Read("save"), failing == SyncFolder ? "new" : "old");
    }
}

TEST_F(FilesTest, TheCopyBeforeSurvivesWhenTheNextOneCannotBeMade) {
    const QString save = scratch.Path("save");
    WriteFileDurably(save, "first");
    WriteFileDurably(save, "second");
    // A folder in the way of the new copy's name makes both the link and the copy fail.
    ASSERT_TRUE(QDir().mkpath(PreviousCopyOf(save) + ".writing"));
    // The copy is made before the save is replaced, so this failure leaves both files as they
    // were.
    EXPECT_THROW(WriteFileDurably(save, "third"), Error);
    EXPECT_EQ(scratch.Read("save"), "second");
    EXPECT_EQ(ReadFile(PreviousCopyOf(save)), "first");
}

TEST_F(FilesTest, QueuedChangesAreSeenAtOnceAndReachTheDiskInOrder) {
    {
        // The inner block matters: destroying the folder finishes the queued writes, and it also
        // frees the folder for the second DataFolder below.
        DataFolder folder(scratch.Path());
        for (int i = 0; i < 5; ++i) folder.Write("saves/a.json", QByteArray::number(i));
        folder.Write("b.json", "1");
        folder.Write("b.json", "2");
        folder.Remove("b.json");
        EXPECT_EQ(folder.Read("saves/a.json", IsJson), "4");
        EXPECT_FALSE(folder.Exists("b.json"));
    }
    EXPECT_EQ(scratch.Read("saves/a.json"), "4");
    EXPECT_FALSE(DataFolder(scratch.Path()).Exists("b.json"));
}

TEST_F(FilesTest, AnUnreadableFileIsSetAsideAndTheCopyBeforeIsUsed) {
    DataFolder folder(scratch.Path());
    Await(folder.Write("a.json", "[1]"));
    Await(folder.Write("a.json", "[2]"));
    scratch.Write("a.json", "[2");
    EXPECT_EQ(folder.Read("a.json", IsJson), "[1]");
    Await(folder.Write("a.json", "[3]"));
    // An empty file is not valid JSON and counts as damaged too. The copy before is still "[1]",
    // because the damaged "[2" was not taken as the copy when "[3]" was written.
    scratch.Write("a.json", "");
    EXPECT_EQ(folder.Read("a.json", IsJson), "[1]");
    // The second damaged file must not replace the first one set aside.
    EXPECT_EQ(scratch.Read("a.json.damaged"), "[2");
}

TEST_F(FilesTest, AFileWhereAFolderShouldBeIsSetAside) {
    const Log::Collector log;
    for (const bool reading : {true, false}) {
        DataFolder folder(scratch.Path());
        scratch.Write("saves", "a file where the folder should be");
        if (reading) {
            EXPECT_EQ(folder.Read("saves/a.json", IsJson), std::nullopt);
        } else {
            Await(folder.Write("saves/a.json", "[1]"));
            EXPECT_EQ(folder.Read("saves/a.json", IsJson), "[1]");
        }
        // The second round finds the name "saves.damaged" taken and must number its own, so that
        // neither file is lost.
        EXPECT_EQ(scratch.Read(reading ? "saves.damaged" : "saves.damaged-2"), "a file where the folder should be");
        // Clears the name, so that the next round can put a plain file there.
        QDir(scratch.Path("saves")).removeRecursively();
    }
    EXPECT_EQ(log.Lines(Log::Level::Warning).filter("saves is not a folder and was set aside as").size(), 2);
}

TEST_F(FilesTest, AFailedWriteIsReported) {
    DataFolder folder(scratch.Path());
    // A folder in the way of the temporary file.
    ASSERT_TRUE(QDir().mkpath(scratch.Path("saves/a.json.writing/inside")));
    QString reason;
    QObject::connect(&folder, &DataFolder::OnWriteFailed, [&](const QString& text) { reason = text; });
    // The failure reaches both the caller who awaits the write and the signal, and the failed
    // change no longer counts as an existing file.
    EXPECT_THROW(Await(folder.Write("saves/a.json", "1")), Error);
    EXPECT_TRUE(reason.contains("saves/a.json"));
    EXPECT_FALSE(folder.Exists("saves/a.json"));
}

TEST_F(FilesTest, AFolderServesOneGameAtATime) {
    const DataFolder first(scratch.Path());
    EXPECT_THROW(DataFolder{scratch.Path()}, Error);
}

TEST_F(FilesTest, NamesCannotLeaveTheirFolder) {
    // The file lies just outside both the data and the content folder, so the relative names would
    // reach it if they were followed. The alias tries the same by a detour.
    scratch.Write("secret.png", "x");
    scratch.Write("content/Aliases/a.json", R"({"way out": "../secret"})");
    DataFolder folder(scratch.Path("data"));
    const Content content({scratch.Path("content")});
    for (const QString& name : {QString("../secret"), QString("Aliases/../../secret"), scratch.Path("secret")}) {
        EXPECT_THROW(Await(folder.Write(name, "y")), Error);
        EXPECT_EQ(content.Find(name, {"png"}), "");
    }
    EXPECT_EQ(content.Find("way out", {"png"}), "");
}

TEST_F(FilesTest, EarlierContentFoldersStandInForLaterOnes) {
    scratch.Write("own/Art/a.jpg", "");
    scratch.Write("base/Art/a.png", "");
    scratch.Write("base/Art/deep/b.png", "");
    scratch.Write("base/Aliases/art.json", R"({"Art/c": "Art/a"})");
    const Content content({scratch.Path("own"), scratch.Path("base")});
    // The alias stands in the later folder, but its target is looked up from the first folder on,
    // so own's a.jpg wins over base's a.png. The list names "a" once and counts the alias as a
    // picture.
    EXPECT_EQ(content.Find("Art/c", Content::kPictureEndings), scratch.Path("own/Art/a.jpg"));
    EXPECT_EQ(content.List("Art", Content::kPictureEndings), QStringList({"a", "c", "deep/b"}));
}

TEST_F(FilesTest, TheLogFileStaysBounded) {
    Log::OpenFile(scratch.Path("logs/game.log"), 500);
    // The messages alone come to 790 bytes, more than one file of 500 may hold, so the log has to
    // move on to a second file.
    for (int i = 0; i < 100; ++i) Log::Info(QString("line %1").arg(i));
    Log::CloseFile();
    EXPECT_TRUE(scratch.Read("logs/game.log").endsWith("line 99\n"));
    EXPECT_LE(scratch.Read("logs/game.log").size() + scratch.Read("logs/game.log.1").size(), 1000);
}

}  // namespace
