// The game after the worst: killed at any moment, or with its files damaged.
#include <QCommandLineParser>
#include <QDirIterator>
#include <QProcess>
#include <QThread>
#include <iostream>
#include <random>

#include "app/GameOptions.h"
#include "device/SecretStore.h"
#include "drive/Commands.h"
#include "drive/FirstLaunchQuiz.h"
#include "drive/Operator.h"
#include "drive/Playthrough.h"
#include "drive/SteppedGame.h"
#include "novel/state/StateManager.h"
#include "novel/state/VariableManager.h"
#include "services/foundation/Constants.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerSlots.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"
#include "services/progress/achievements/AchievementsService.h"
#include "services/progress/profile/PlayerProfileService.h"
#include "support/Testing.h"
#include "ui/window/GameWindow.h"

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
        {"secrets.json"},
        {"secrets.json", "secrets.json.previous"},
        {"secrets.key"},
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
                // What a sign-in keeps, sealed, twice so that there is a copy before.
                for (const QString secret : {"first", "second"}) game.Get<device::SecretStore>().Set("probe", secret);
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
            // The copy before stands in for a damaged box; a damaged key leaves nothing that can open it.
            const QString secret = game.Get<device::SecretStore>().Get("probe");
            if (files.contains("secrets.key") || files.contains("secrets.json.previous"))
                EXPECT_EQ(secret, "");
            else if (files.contains("secrets.json"))
                EXPECT_EQ(secret, "first");
            else
                EXPECT_EQ(secret, "second");
            for (qsizetype i = 0; i < files.size(); ++i) {
                // Any bytes of the right length can be a key, so a garbled one is kept, and opens nothing.
                if (files[i] == "secrets.key" && !truncated) continue;
                EXPECT_EQ(data.Read(files[i] + ".damaged"), damaged[i]);
            }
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

// VANTOREL_KILLS asks for a longer run: that many kills in all, shared among the priced choices and the paying flows
// below. VANTOREL_MONKEY_ACTIONS does the same for the random play of monkey.journey.
int KillsOfEachFlow();

// Plays the lines (";" between them) in a driver of its own, and kills it at a random moment of the 300 ms that
// follow its first output: a "tree" put just before what pays.
void KillDuring(const QStringList& arguments, const QString& lines, std::mt19937& random) {
    QProcess player;
    player.start(QCoreApplication::applicationDirPath() + "/vantorel-drive", arguments);
    player.write(QString(lines).replace("; ", "\n").toUtf8() + "\n");
    ASSERT_TRUE(player.waitForReadyRead(120'000)) << player.readAllStandardError().toStdString();
    QThread::usleep(random() % 300'000);
    ASSERT_FALSE(player.waitForFinished(0)) << player.readAllStandardError().toStdString();
    player.kill();
    player.waitForFinished();
}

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
    const int kills = std::max(KillsOfEachFlow(), 4);
    for (int kill = 0; kill < kills; ++kill) {
        QString script;
        for (int i = 0; i < kChoices; ++i) {
            script += Format("@choice Buy {0} set:Run{1}_{0} = 1 costType:1 costAmount:{2}\n", i, kill, kPrice);
            script += "@stop\n@customSave\n";
        }
        content.Write("Scripts/duchess_1.story", script.toUtf8());

        ASSERT_NO_FATAL_FAILURE(KillDuring({"--data-dir", data.Path(), "--content", content.Path()},
                                           "gone startScreen; advance 5; open 6 1; read \"Buy 2\"; tree; read nothing",
                                           random));
        EXPECT_GT(startAndCountPurchases(), kill);
    }
}

// A way to be paid, as a player reaches it. The driver plays `pay` on a copy of the folder that `before` left, and is
// killed at a random moment after its "tree"; the next start then finishes what was left, however far it went, and
// the balances must show one payment: never two, and never none for what the player holds.
struct PayingFlow {
    const char* name;
    QStringList arguments;  // the driver's, for every launch
    QString before;
    QString pay;
    // What is tapped when it shows, each at most three times (a tap may fall on a control that moves), the latest of
    // the list first; a pair's second part holds the lines played in place of the tap.
    QList<std::pair<QString, QString>> finish;
    QString done;  // the target that shows once finished
    QString expected;
    std::function<void(SteppedGame&)> check = {};
};

void PrintTo(const PayingFlow& flow, std::ostream* out) {
    *out << flow.name;
}

const QString kFirstLaunch = "tap acceptTerms; tap allowNotifications; " + kPassFirstLaunchQuiz + "; gone startScreen";
const QString kFixtures = TEST_FOLDER "/../journeys/fixtures/";

// Every unlocked achievement is paid once, and no other.
void AchievementsPaidOnce(SteppedGame& game) {
    int diamonds = 50;
    for (const Achieve& achieve : game.Get<AchievementsService>().Configuration().achievements) {
        if (PlayerState::IsAchievementUnlocked(achieve.id)) diamonds += achieve.rewardDiamonds;
    }
    EXPECT_EQ(PlayerState::DiamondsCount(), diamonds);
}

const PayingFlow kPayingFlows[] = {
    {.name = "DailyTask",
     .before = kFirstLaunch,
     .pay = "gone startScreen; tap rewardsTab; wait task1Claim; tree; doubletap task1Claim; advance 5",
     .finish = {{"rewardsTab", ""}, {"task1Claim", ""}},
     .done = "task1Claimed",
     .expected = "expect var G_Diamonds 53"},
    {.name = "FortuneWheel",
     .before = kFirstLaunch,
     .pay = "advert ready; gone startScreen; tap rewardsTab; tap eventsTab; tap fortuneWheelEntry; tap spinButton; "
            "wait advertTitle; advance 21; tree; tap closeAdvert; advance 12; tap collectPrize; advance 3",
     .finish = {{"rewardsTab", ""},
                {"eventsTab", ""},
                {"fortuneWheelEntry", ""},
                {"spinButton", ""},
                {"advertTitle", "advance 21; tap closeAdvert; advance 12"},
                {"collectPrize", ""}},
     .done = "\"Next spin at\"",
     .expected = "expect var G_Diamonds 60; expect var G_SpinCount 2"},
    {.name = "Achievement",
     .arguments = {"--content", kFixtures + "achievements"},
     .before = kFirstLaunch + "; advance 2; gone achieveTitle",
     .pay = "gone startScreen; advance 2; open 6 1; read \"Hopeless Romantic\"; tree; advance 1; "
            "doubletap closeAchieveGift; advance 3",
     .finish = {{"closeAchieveGift", ""}},
     .check = AchievementsPaidOnce},
    {.name = "WeekResult",
     .arguments = {"--content", kFixtures + "experience", "--content", kFixtures + "experience-max"},
     .before = kFirstLaunch +
               "; open 2 2; wait \"Morning finds the boat on the far shore.\"; advance 2; tap continue; "
               "tap closeTutorial; advance 1; tap closeTutorial; wait closeXpTutorial; tap closeXpTutorial; "
               "gone experienceBar; open 1 1; wait \"The last guest leaves the table.\"; advance 2; tap continue; "
               "gone experienceBar; open 6 1; read \"Hopeless Romantic\"; advance 5; tap closeAchieveGift; "
               "gone experienceBar; open 4 1; wait \"The train pulls out into the rain.\"; advance 2; tap continue; "
               "tap closeButtonFirst; wait discoverPage; gone experienceBar; expect var G_Diamonds 60",
     .pay = "gone startScreen; clock +170; restart; gone startScreen; wait weekResult; advance 1; tree; "
            "doubletap weekResultAction; advance 3",
     .finish = {{"weekResultAction", ""}},
     // Where the week ends in the player's league hangs on the rivals, so the place may pay 50 or nothing; never twice.
     .check = [](SteppedGame&) { EXPECT_THAT(PlayerState::DiamondsCount(), testing::AnyOf(60, 110)); }},
    {.name = "SpecialBonus",
     .before = kFirstLaunch + "; operator bonus 40 3",
     .pay = "gone startScreen; wait claimDiamonds; tree; doubletap claimDiamonds; wait claimKeys; tap claimKeys; "
            "advance 3",
     .finish = {{"claimDiamonds", ""}, {"claimKeys", ""}},
     .expected = "expect var G_Diamonds 90; expect var G_Keys 5"},
    {.name = "FreeDiamonds",
     .arguments = {"--notification", "next"},
     // The offer is the reminder due first from the third start on.
     .before = kFirstLaunch + "; restart; gone startScreen",
     .pay = "gone startScreen; wait claimFreeDiamonds; tree; doubletap claimFreeDiamonds; advance 3",
     .finish = {{"claimFreeDiamonds", ""}},
     // An offer that was shown before the kill may be gone unclaimed, but it never pays twice.
     .check = [](SteppedGame&) { EXPECT_THAT(PlayerState::DiamondsCount(), testing::AnyOf(50, 75)); }},
    {.name = "Referral",
     .before = kFirstLaunch +
               "; tap rewardsTab; tap eventsTab; tap referralEntry; wait ownReferralCode; tap copyReferralCode; "
               "wait \"Invitation copied\"; device second; " +
               kFirstLaunch +
               "; tap rewardsTab; tap eventsTab; tap referralEntry; tap referralCodeField; tap pasteReferralCode; "
               "tap redeemReferralCode; wait \"Your friend's code is in. Welcome aboard!\"; device first; "
               "gone startScreen",
     .pay = "gone startScreen; advance 2; tree; tap billboard; wait referralRewardPopup; tap getReferralReward; "
            "advance 3",
     .finish = {{"billboard", ""}, {"getReferralReward", ""}},
     .expected = "expect var G_Diamonds 70"},
    {.name = "StoryLike",
     .before = kFirstLaunch,
     .pay = "gone startScreen; tap story9; wait storyNotLiked; tree; doubletap likeStory; advance 3",
     .finish = {{"story9", ""}, {"likeStory", ""}},
     .done = "storyLiked",
     .expected = "expect var G_Diamonds 52; expect var G_Book_9_LikeExisted 1"},
};

int KillsOfEachFlow() {
    const int flows = int(std::size(kPayingFlows)) + 1;  // and the priced choices
    const int kills = qEnvironmentVariableIntValue("VANTOREL_KILLS");
    return kills > 0 ? (kills + flows - 1) / flows : 2;
}

// The balances in the global save of a folder, as the next start finds them.
std::pair<QString, QString> StoredBalances(const ScratchFolder& folder) {
    const auto state = novel::StateMap::Parse(folder.Read("saves/GlobalSave.json"));
    const novel::Variables variables = novel::VariableManager::GlobalVariablesOf(state).value_or(novel::Variables());
    return {variables.value(Constants::DiamondsAlias), variables.value(Constants::KeysAlias)};
}

class PayingFlowKills : public testing::TestWithParam<PayingFlow> {
protected:
    static void SetUpTestSuite() { ui::GameWindow::PrepareProcess(); }

    GameOptions Options(const QString& folder) const {
        QCommandLineParser parser;
        GameOptions options = ParseGameOptions(parser, QStringList{"vantorel-drive"} + GetParam().arguments);
        options.dataDir = folder;
        options.operatorToken = drive::kOperatorToken;
        return options;
    }

    // Starts on the folder, the clock this far on, and plays the lines.
    void Play(const QString& folder, const QString& lines, double hoursOn,
              const std::function<void(drive::Playthrough&)>& then) {
        drive::Playthrough play(Options(folder), {432, 936},
                                QDateTime::currentDateTimeUtc().addSecs(qint64(hoursOn * 3600)));
        play.Stepped().TheGame().Start();
        drive::ExecuteAll(play, lines);
        if (then) then(play);
        play.Stepped().Quit();
    }

    ScratchFolder base;
};

TEST_P(PayingFlowKills, PaysOnceWhereverTheKillCame) {
    const PayingFlow& flow = GetParam();
    const bool late = flow.pay.contains("clock +170");
    // In a driver of its own, as every launch of the flow.
    QProcess prepare;
    prepare.start(QCoreApplication::applicationDirPath() + "/vantorel-drive",
                  QStringList{"--data-dir", base.Path()} + flow.arguments);
    prepare.write(QString(flow.before).replace("; ", "\n").toUtf8() + "\n");
    prepare.closeWriteChannel();
    ASSERT_TRUE(prepare.waitForFinished(600'000));
    ASSERT_EQ(prepare.exitCode(), 0) << prepare.readAllStandardError().toStdString();
    {
        SteppedGame game(Options(base.Path()));
        // Not asked to rate the game at each start.
        game.Device().preferences.SetInt("RateUsPopup.Completed", 1);
        game.Device().preferences.Save();
    }

    const auto balancesBefore = StoredBalances(base);
    std::mt19937 random(qHash(QString(flow.name)));
    int paidBeforeTheKill = 0;
    for (int kill = 0; kill < KillsOfEachFlow(); ++kill) {
        SCOPED_TRACE(kill);
        const ScratchFolder data;
        for (QDirIterator file(base.Path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             file.hasNext();) {
            const QString name = QDir(base.Path()).relativeFilePath(file.next());
            data.Write(name, base.Read(name));
        }
        ASSERT_NO_FATAL_FAILURE(KillDuring(QStringList{"--data-dir", data.Path()} + flow.arguments, flow.pay, random));
        if (StoredBalances(data) != balancesBefore) ++paidBeforeTheKill;

        Play(data.Path(), "gone startScreen; advance 3", late ? 170 : 0, [&](drive::Playthrough& play) {
            QHash<QString, int> tapped;
            for (int round = 0; round < 60; ++round) {
                if (!flow.done.isEmpty() && play.Sees(drive::SplitLine(flow.done)[0])) break;
                for (auto step = flow.finish.rbegin(); step != flow.finish.rend(); ++step) {
                    const drive::Word target = drive::SplitLine(step->first)[0];
                    if (tapped.value(step->first) == 3 || !play.Sees(target)) continue;
                    ++tapped[step->first];
                    if (step->second.isEmpty())
                        play.Tap(target);
                    else
                        drive::ExecuteAll(play, step->second);
                    break;
                }
                play.Advance(1);
            }
            play.Advance(3);
            // The first kill that fails shows the screen and the log.
            const bool failedBefore = HasFailure();
            try {
                drive::ExecuteAll(play,
                                  flow.expected.isEmpty() ? "expect no errors" : flow.expected + "; expect no errors");
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
            if (flow.check) flow.check(play.Stepped());
            if (!failedBefore && HasFailure()) {
                const QString shot = QDir::temp().filePath(Format("kill-{0}-{1}.png", flow.name, kill));
                play.SaveScreenshot(shot);
                ADD_FAILURE() << "The screen: " << shot.toStdString() << "\nThe log:\n"
                              << play.Stepped().log.Lines(Log::Level::Info).join('\n').toStdString();
            }
        });
    }
    std::cout << flow.name << ": " << KillsOfEachFlow() << " kills, " << paidBeforeTheKill
              << " of them after the payment reached the disk\n";
}

INSTANTIATE_TEST_SUITE_P(Kill, PayingFlowKills, testing::ValuesIn(kPayingFlows),
                         [](const testing::TestParamInfo<PayingFlow>& info) { return info.param.name; });

}  // namespace
