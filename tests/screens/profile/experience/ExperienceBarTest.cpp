/*
 * Plays the experience bar through whole runs in a launched game whose clock the tests move. A
 * grant through the game's services brings the bar up, and changes of its texts or progress go
 * into a trace that the tests compare with worked amounts. The configurations are written before
 * the launch, and the signals are connected after it. Unless a test skips the tutorial first, the
 * first run stays on screen until its explanation is closed.
 */
#include "../../../services/ServicesTest.h"
#include "device/Terms.h"
#include "novel/uis/ContinueInputUI.h"
#include "novel/uis/UIManager.h"
#include "screens/achievements/AchieveRewardPopup.h"
#include "screens/profile/experience/ExperienceBarUI.h"
#include "screens/tutorial/TutorialUI.h"
#include "services/player/PlayerState.h"
#include "services/progress/achievements/AchievementsService.h"
#include "services/progress/profile/PlayerProfileService.h"

namespace {

// Levels of 100 each up to the highest, 3, which 200 reaches. The backend pays these amounts too.
constexpr auto kProfile = R"({"levelsExp": [{"from": 1, "to": 3, "expCount": 100}],
    "expForUnlockingAnArtCard": 80, "expForFinishingAnEpisode": 50, "expForReplayingAnEpisode": 150,
    "expForUnlockingAnAchievement": 20})";
constexpr auto kAchievements = R"({"achievements": [{"id": 1, "alias": "romantic", "type": "RomanticThings",
    "goal": 1, "rewardDiamonds": 5}]})";

class ExperienceBarTest : public ServicesTest {
protected:
    ExperienceBarTest() {
        content.Write("Configs/PlayerProfileConfiguration.json", kProfile);
        content.Write("Configs/AchievementsConfiguration.json", kAchievements);
        Launch();
        game.clock.Advance(2);
        QObject::connect(Bar(), &ExperienceBarUI::textsChanged, Bar(), [this] { Record(); });
        QObject::connect(Bar(), &ExperienceBarUI::progressChanged, Bar(), [this] { Record(); });
        QObject::connect(Bar(), &ExperienceBarUI::OnVisibilityChanged, Bar(),
                         [this](bool visible) { runs += visible; });
    }

    ExperienceBarUI* Bar() { return game.FindUI<ExperienceBarUI>(); }
    PlayerProfileService& Profile() { return game.Get<PlayerProfileService>(); }
    QString Read(const char* name) { return Bar()->property(name).toString(); }
    bool TutorialShown() { return Bar()->property("tutorialShown").toBool(); }

    void SkipTutorial() { Profile().ProcessExpTutorial(); }
    // The shared counter gives each art and each new episode an id of its own. A replay names the
    // same episode each time and still pays its 150.
    void GrantArt() { Profile().ProcessUnlockArt(Format("gameplay-art:2:1:{0}", ++_grants)); }
    void GrantEpisode() { Profile().ProcessCompletedEpisode(true, Format("episode:2:{0}", ++_grants)); }
    void GrantReplay() { Profile().ProcessCompletedEpisode(false, "episode:2:1"); }
    bool AppearsWithin(double seconds) {
        return game.clock.AdvanceUntil([this] { return Bar()->Visible(); }, seconds);
    }
    // Until the bar is gone again, with a new trace.
    void PlayThrough() {
        // Waits for the bar to appear first, since "not visible" would hold at once before the run
        // has begun. A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(AppearsWithin(5));
        ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Bar()->Visible(); }, 20));
    }
    void StartTrace() { trace.clear(); }

    // What the bar shows, each time it changes.
    QStringList trace;
    int runs = 0;

private:
    void Record() {
        const QString seen = Format("{0} | {1} | {2}%", Read("levelText"), Read("expText"),
                                    qRound(100 * Bar()->property("progress").toDouble()));
        // Texts and progress signal separately, and small steps round to the same percent, so a
        // repeat of the last entry is dropped.
        if (trace.isEmpty() || trace.last() != seen) trace << seen;
    }

    int _grants = 0;
};

}  // namespace

// The player stands at 80 of level 1's 100. Of the episode's 50, 20 fill that level and 30 go to
// level 2, so the gain reads +20 as the level changes and +50 at the end.
TEST_F(ExperienceBarTest, CountsUpThroughALevelFromWhereThePlayerStood) {
    SkipTutorial();
    GrantArt();
    PlayThrough();
    EXPECT_EQ(PlayerState::PlayerTotalExp(), 80);

    StartTrace();
    GrantEpisode();
    PlayThrough();
    ASSERT_FALSE(trace.isEmpty());
    EXPECT_EQ(trace.first(), "Level 1 | +0 xp | 80%");
    const QStringList milestones = {"Level 1 | +20 xp | 100%", "Level 2 | +20 xp | 0%", "Level 2 | +50 xp | 30%"};
    auto from = trace.cbegin();
    for (const QString& milestone : milestones) {
        // Each search goes on from the last find, so the milestones must come in this order, while
        // other steps may lie between them.
        from = std::find(from, trace.cend(), milestone);
        ASSERT_NE(from, trace.cend()) << milestone.toStdString() << " in order, in " << trace.join('\n').toStdString();
    }
    EXPECT_EQ(trace.last(), milestones.last());
    EXPECT_EQ(Read("goalText"), "Goal 200 xp");
    EXPECT_EQ(Bar()->property("levelUps").toInt(), 1);
}

TEST_F(ExperienceBarTest, GrantsInARowAddUpAndOneDuringARunPlaysNextCountedOn) {
    SkipTutorial();
    // Ten levels instead of three, since the 280 gathered here would otherwise be past the highest
    // level and show as the maximum.
    game.Get<PlayerProfileConfiguration>().levelsExp = {{1, 10, 100}};
    GrantArt();
    GrantEpisode();
    ASSERT_TRUE(AppearsWithin(3));
    // Granted while the bar is up, these 150 stay out of the run in progress, which ends at 80 +
    // 50 = 130. The next run counts the gain on from +130 to +280.
    GrantReplay();
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Bar()->Visible(); }, 20));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(trace.last(), "Level 2 | +130 xp | 30%");

    StartTrace();
    PlayThrough();
    EXPECT_EQ(runs, 2);
    ASSERT_FALSE(trace.isEmpty());
    EXPECT_EQ(trace.first(), "Level 2 | +130 xp | 30%") << "the second run goes on from where the first stopped";
    EXPECT_EQ(trace.last(), "Level 3 | +280 xp | 80%");
    game.clock.Advance(10);
    EXPECT_EQ(runs, 2);
}

TEST_F(ExperienceBarTest, WaitsUntilTheLastAchievementPopupIsClosed) {
    SkipTutorial();
    auto& gift = *game.FindUI<AchieveRewardPopup>();
    game.Get<AchievementsService>().ProcessRomanticThings();
    ASSERT_TRUE(gift.Visible());
    // Elsewhere the bar comes within 3 seconds of a grant, so 8 without it show that the open
    // popup holds it back.
    EXPECT_FALSE(AppearsWithin(8)) << "the achievement's experience waits behind its popup";

    gift.OnClose();
    EXPECT_TRUE(AppearsWithin(1.05));
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Bar()->Visible(); }, 20));
    EXPECT_EQ(trace.last(), "Level 1 | +20 xp | 20%");
}

TEST_F(ExperienceBarTest, AtTheHighestLevelShowsTheMaximumAndCountsNoFurther) {
    SkipTutorial();
    // A translation may take the level under either name.
    game.Device().terms.PrependSource({{"Experience/level", {{"en", "L{COUNT}/{VALUE}"}}}});
    GrantReplay();
    PlayThrough();
    EXPECT_EQ(trace.last(), "L2/2 | +150 xp | 50%");

    // 100 of these are left over once the highest level is reached.
    StartTrace();
    GrantReplay();
    PlayThrough();
    EXPECT_EQ(trace.last(), "L3/3 | MAX | 100%");
    EXPECT_EQ(Read("goalText"), "Highest level reached");

    StartTrace();
    GrantReplay();
    PlayThrough();
    // The total goes on growing at the highest level, to 3 * 150 = 450, while the bar keeps one
    // unchanging entry.
    EXPECT_EQ(PlayerState::PlayerTotalExp(), 450);
    EXPECT_EQ(trace, QStringList({"L3/3 | MAX | 100%"})) << "nothing counted towards a goal of 0, nor a level beyond";
}

TEST_F(ExperienceBarTest, TheFirstRunTeachesOnceTheScreenIsClearAndWaitsToBeClosed) {
    auto& tutorials = *game.FindUI<TutorialUI>();
    // Over the page of a story, which turns at a key as well as at a tap.
    for (novel::ManagedUI* ui : game.Get<novel::UIManager>().All()) ui->SetVisibility(false);
    auto& reading = *game.FindUI<novel::ContinueInputUI>();
    reading.Show();
    // Checked first, as the later check that the page takes no keys would otherwise prove nothing.
    ASSERT_TRUE(reading.TakesKeys());
    GrantEpisode();
    ASSERT_TRUE(AppearsWithin(3));
    // Closing this step opens the next, as the end screen's do.
    tutorials.Show(TutorialType::FinalScreenCard, nullptr,
                   [&tutorials] { tutorials.Show(TutorialType::EpisodeUnlockFree, nullptr); });
    game.clock.Advance(8);
    EXPECT_FALSE(TutorialShown()) << "not over another tutorial";
    tutorials.Close();
    game.clock.Advance(1);
    EXPECT_FALSE(TutorialShown()) << "nor over the step that follows";
    tutorials.Close();
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return TutorialShown(); }, 0.1));
    // The tutorial counts as seen once it is shown, before the player closes it.
    EXPECT_TRUE(Profile().ExpTutorProcessed());
    EXPECT_FALSE(reading.TakesKeys()) << "no key turns the page behind the explanation";

    game.clock.Advance(30);
    EXPECT_TRUE(Bar()->Visible()) << "the bar stays down until the tutorial is closed";
    Bar()->CloseTutorial();
    // Closing a second time must change nothing: the page has its keys back and the bar leaves as
    // after one.
    Bar()->CloseTutorial();
    EXPECT_TRUE(reading.TakesKeys());
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Bar()->Visible(); }, 1.05));

    // Later runs slide out by themselves, also after a restart.
    game.clock.Settle();
    // Nothing skips the tutorial after this launch, so its absence rests on the mark having
    // outlived the restart.
    Launch();
    GrantEpisode();
    ASSERT_TRUE(AppearsWithin(3));
    ASSERT_TRUE(game.clock.AdvanceUntil([this] { return !Bar()->Visible(); }, 10));
    EXPECT_FALSE(TutorialShown());
}
