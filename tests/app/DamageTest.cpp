// The game after the worst: killed at any moment, or with its files damaged.
#include <QProcess>
#include <QThread>
#include <random>

#include "drive/SteppedGame.h"
#include "novel/state/StateManager.h"
#include "novel/state/VariableManager.h"
#include "services/foundation/Constants.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerSlots.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"
#include "services/progress/profile/PlayerProfileService.h"
#include "support/Testing.h"

namespace {

class Damage : public testing::Test {
protected:
    // Answers the first launch's questions in advance, and goes through the real start to the home scene.
    static void Start(SteppedGame& game) {
        game.Device().preferences.SetInt("ShowTerms", 1);
        game.Device().preferences.SetInt("ShowNotificationAlert", 1);
        game.TheGame().Start();
        ASSERT_TRUE(game.clock.AdvanceUntil([&] { return game.Device().scenes.Active() != "Start"; }, 30));
    }

    // Through the road that the play button takes, from the episode's slot or from its top.
    static void Open(SteppedGame& game, bool fromSlot) {
        const Story story = StoriesStateExtensions::Catalogue().FindStory(6);
        auto& starter = game.Get<EpisodeStarter>();
        const Task<bool> launch = fromSlot ? starter.ResumeAsync(story, story.FindEpisode(1))
                                           : starter.StartAsync(story, story.FindEpisode(1));
        ASSERT_TRUE(game.clock.AdvanceUntil([&] { return launch.IsDone(); }, 30));
        EXPECT_TRUE(launch.Result());
        EXPECT_TRUE(PlayerState::IsPlayingEpisode());
    }

    GameOptions Options() const { return {.dataDir = data.Path(), .contentDirs = {content.Path()}}; }

    ScratchFolder data;
    ScratchFolder content;
};

TEST_F(Damage, AnyFilesMayBeGarbledAndTheProgressIsStillThere) {
    const QString slot = "saves/" + Constants::GetSaveSlotKey(6, 1) + ".json";
    const std::vector<QStringList> cases = {
        {"saves/GlobalSave.json"},
        {"saves/GlobalSave.json", "saves/GlobalSave.json.previous"},
        {"saves/Settings.json"},
        {slot},
        {slot, slot + ".previous"},
        {"preferences.json"},
        {"preferences.json", "preferences.json.previous"},
        {"device.json"},
        {"notifications.json"},
        {"analytics/amplitude.json"},
        {"analytics/appsflyer.json"},
        {"analytics/attribution.json"},
        {"backend.sqlite"},
    };
    for (const QStringList& files : cases) {
        for (const bool truncated : {true, false}) {
            SCOPED_TRACE(files.join(' ').toStdString() + (truncated ? ", truncated" : ", garbled"));
            QDir(data.Path()).removeRecursively();
            {
                SteppedGame game(Options());
                // Reminders are left from the second launch on.
                game.Device().preferences.SetInt(Constants::LaunchesCount, 1);
                ASSERT_NO_FATAL_FAILURE(Start(game));
                PlayerState::SetDiamondsCount(77);
                ASSERT_NO_FATAL_FAILURE(Open(game, false));
                for (int copy = 0; copy < 2; ++copy) {
                    Await(PlayerState::SaveSlotAsync(6, 1));
                    Await(game.Get<ICustomSaves>().SaveGlobalAsync(true));
                }
                Await(game.Get<novel::StateManager>().SaveSettingsAsync());
                // Events that cannot be sent wait on the disk.
                game.SetOnline(false);
                game.Quit();
            }
            QList<QByteArray> damaged;
            for (const QString& file : files) {
                const QByteArray whole = data.Read(file);
                ASSERT_FALSE(whole.isEmpty());
                damaged.append(truncated ? whole.left(whole.size() / 2) : QByteArray(whole.size(), '\xA7'));
                data.Write(file, damaged.last());
            }

            SteppedGame game(Options());
            ASSERT_NO_FATAL_FAILURE(Start(game));
            // Nor an error: the player quit inside the episode, so the start goes straight back into it.
            EXPECT_EQ(game.log.Lines(Log::Level::Error), QStringList());
            EXPECT_EQ(PlayerState::DiamondsCount(), 77);
            for (qsizetype i = 0; i < files.size(); ++i) EXPECT_EQ(data.Read(files[i] + ".damaged"), damaged[i]);
            // The episode goes on from the copy before, or when there is none, starts again from its top.
            const bool slotLost = files.contains(slot + ".previous");
            EXPECT_EQ(Await(PlayerState::SlotExist(6, 1)), !slotLost);
            ASSERT_NO_FATAL_FAILURE(Open(game, !slotLost));
        }
    }
}

TEST_F(Damage, MalformedContentIsLoggedWithFileAndLineAndTheBuiltInStays) {
    const QByteArray malformed = "{\n  \"a\": 1,\n  oops\n}\n";
    const QStringList files = {"backend/remote-config.json", "backend/seed.json",
                               "Configs/PlayerProfileConfiguration.json", "Terms/common.json"};
    for (const QString& file : files) content.Write(file, malformed);

    SteppedGame game(Options());
    ASSERT_NO_FATAL_FAILURE(Start(game));
    for (const QString& file : files) {
        EXPECT_TRUE(game.log.Contains(content.Path(file) + ": not valid JSON at line 3")) << file.toStdString();
    }
    // The built-in file of the same name still counts.
    EXPECT_FALSE(game.Device().terms.Translate("Common/ok").isEmpty());
    EXPECT_TRUE(data.Read("logs/game.log").contains("Terms/common.json: not valid JSON at line 3"));
}

TEST_F(Damage, AFileInPlaceOfTheSavesFolderIsSetAsideAndTheCloudCopyComesBack) {
    {
        SteppedGame game(Options());
        ASSERT_NO_FATAL_FAILURE(Start(game));
        PlayerState::SetDiamondsCount(77);
        Await(game.Get<ICustomSaves>().SaveGlobalAsync(true));
        game.clock.Settle();
        game.Quit();
    }
    QDir(data.Path("saves")).removeRecursively();
    data.Write("saves", "not a folder");

    SteppedGame game(Options());
    ASSERT_NO_FATAL_FAILURE(Start(game));
    EXPECT_TRUE(game.log.Contains("saves is not a folder and was set aside as " + data.Path("saves.damaged")));
    EXPECT_EQ(game.log.Lines(Log::Level::Error), QStringList());
    EXPECT_EQ(data.Read("saves.damaged"), "not a folder");
    EXPECT_EQ(PlayerState::DiamondsCount(), 77);
    game.clock.Advance(10);
    game.Quit();
    EXPECT_TRUE(data.Read("saves/GlobalSave.json").contains("77"));
}

// VANTOREL_KILLS asks for a longer run.
TEST_F(Damage, AKillAtAnyMomentLeavesPricesAndPurchasesInAgreement) {
    constexpr int kChoices = 500;
    constexpr int kPrice = 3;
    constexpr int kDiamonds = 100'000;
    content.Write("Configs/VariablesConfiguration.json",
                  Format(R"({{"predefined": {{"G_Diamonds": "{0}"}}}})", kDiamonds).toUtf8());
    const auto startAndCountPurchases = [&] {
        SteppedGame game(Options());
        Start(game);
        novel::StateMap state;
        game.Get<novel::VariableManager>().SaveGlobalState(state);
        const auto purchases = novel::VariableManager::GlobalVariablesOf(state)->keys().filter("_IsBought").size();
        EXPECT_EQ(PlayerState::DiamondsCount(), kDiamonds - kPrice * purchases);
        // What the cloud save compares follows the save, wherever the kill came between their writes.
        EXPECT_EQ(game.Device().preferences.GetInt(Constants::DiamondsAlias), PlayerState::DiamondsCount());
        return purchases;
    };
    {
        // The tutorial of the first priced choice would give diamonds away.
        SteppedGame game(Options());
        Start(game);
        game.Get<PlayerProfileService>().ProcessChoiceTutorial();
        Await(game.Get<ICustomSaves>().SaveGlobalAsync(true));
        game.Quit();
    }

    std::mt19937 random;
    const int kills = std::max(qEnvironmentVariableIntValue("VANTOREL_KILLS"), 4);
    for (int kill = 0; kill < kills; ++kill) {
        QString script;
        for (int i = 0; i < kChoices; ++i) {
            script += Format("@choice Buy {0} set:Run{1}_{0} = 1 costType:1 costAmount:{2}\n", i, kill, kPrice);
            script += "@stop\n@customSave\n";
        }
        content.Write("Scripts/duchess_1.story", script.toUtf8());

        QProcess player;
        player.start(QCoreApplication::applicationDirPath() + "/vantorel-drive",
                     {"--data-dir", data.Path(), "--content", content.Path()});
        player.write("gone startScreen\nadvance 5\nopen 6 1\nread \"Buy 2\"\ntree\nread nothing\n");
        ASSERT_TRUE(player.waitForReadyRead(120'000)) << player.readAllStandardError().toStdString();
        QThread::usleep(random() % 300'000);
        ASSERT_FALSE(player.waitForFinished(0)) << player.readAllStandardError().toStdString();
        player.kill();
        player.waitForFinished();
        EXPECT_GT(startAndCountPurchases(), kill);
    }
}

}  // namespace
