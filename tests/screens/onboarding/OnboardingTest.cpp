/*
 * Runs the first-launch quiz from its intro to its end against a small configuration, and checks
 * the matching table and the picture lookup apart from the game. ShowQuiz builds a new game and
 * opens the quiz, Answer goes through the questions until the preparing screen shows its steps,
 * and the two Wait helpers carry the clock to the picked screen and then to its cards. From there
 * a test picks a story or goes home, and looks at the player session, the running episode or the
 * delivered analytics. The waits matter, because taps made before a screen takes input are lost.
 */
#include "../../services/ServicesTest.h"
#include "screens/onboarding/OnboardingUI.h"
#include "services/analytics/AnalyticsStartup.h"
#include "services/foundation/Constants.h"
#include "services/foundation/SceneNames.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/GlobalValues.h"
#include "services/player/PlayerSession.h"
#include "services/player/PlayerSlots.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"

namespace {

// Three questions; only the first answers of the first two reach the table, and story 99 is in no catalogue.
constexpr auto kQuiz = R"({
  "questions": [
    {"questionTextAlias": "T/q1", "questionAnalyticsAlias": "mood", "answerVariants": [
      {"answerTextAlias": "T/a1", "shortLabelAlias": "T/a1_short", "iconIndex": 0},
      {"answerTextAlias": "T/b1", "iconIndex": 99}]},
    {"questionTextAlias": "T/q2", "questionAnalyticsAlias": "world", "answerVariants": [
      {"answerTextAlias": "T/a2"}, {"answerTextAlias": "T/b2"}]},
    {"questionTextAlias": "T/q3", "questionAnalyticsAlias": "love", "answerVariants": [
      {"answerTextAlias": "T/a3"}, {"answerTextAlias": "T/b3"}, {"answerTextAlias": "T/c3"}]}
  ],
  "preparingStepBaseKeys": ["T/step1", "T/step2", "T/step3"],
  "matchingMatrix": [{"q2Rows": [{"q3Cells": [{"novelIds": [2, 99, 3, 4, 6]}, {"novelIds": [6]}]}]}],
  "novelTags": [
    {"storyId": 3, "tags": ["Tags/Stars", "Tags/Witches"]},
    {"storyId": 99, "tags": ["Genres/Drama"]},
    {"storyId": 2, "tags": []}
  ],
  "novelDescriptions": [{"storyId": 3, "termKey": "T/about_stars"}, {"storyId": 3, "termKey": "T/not_this"}],
  "QuizVariantAlias": "taste_test"
})";

constexpr auto kTerms = R"({
  "T/q1": {"en": "What tonight?"}, "T/a1": {"en": "A mystery"}, "T/a1_short": {"en": "Mystery"},
  "T/step1": {"en": "Reading your mood"}, "T/about_stars": {"en": "A star falls."},
  "Tags/Stars": {"en": "Stars"}, "Tags/Witches": {"en": "Witches"}
})";

class OnboardingTest : public ServicesTest {
protected:
    // No game is launched here: the quiz files have to be in place before ShowQuiz or a test
    // starts one.
    OnboardingTest() {
        content.Write("Configs/OnboardingConfiguration.json", kQuiz);
        content.Write("Terms/quiz.json", kTerms);
        // An empty file is enough, since the tests compare the cover's path and do not draw it.
        content.Write("OnboardingContent/covers/3.png", QByteArray());
    }

    OnboardingUI& Quiz() { return game.Get<OnboardingUI>(); }

    // A first launch, with the engine started already or not yet.
    void ShowQuiz(bool engineUp) {
        // A new game for each call lets one test run the quiz several times without the session of
        // the run before.
        game.Recreate();
        if (engineUp) Initialize();
        // On a later launch Show closes the quiz at once, so the count has to say 1 before it is
        // called.
        game.Device().preferences.SetInt(Constants::LaunchesCount, 1);
        StartAnalytics();
        Quiz().Show();
        ASSERT_TRUE(game.clock.AdvanceUntil([&] { return Quiz().InputEnabled(); }, 2));
    }

    // Answers each question with the answer given, and lets the preparing screen begin.
    void Answer(const QList<int>& answers) {
        Quiz().OnStartPressed();
        for (const int answer : answers) {
            // Input is off while one question gives way to the next, so each answer waits for it
            // to come back.
            ASSERT_TRUE(game.clock.AdvanceUntil([&] { return Quiz().InputEnabled(); }, 2));
            Quiz().SelectAnswer(answer);
            // Late taps of the same question are lost.
            Quiz().SelectAnswer(answer == 0 ? 1 : 0);
        }
        ASSERT_TRUE(game.clock.AdvanceUntil([&] { return Quiz().StepsShown(); }, 2));
    }

    // Input stays off on the preparing screen, so its return marks the picked screen. The cards
    // open later and have a wait of their own.
    bool WaitForPicked(double seconds) {
        return game.clock.AdvanceUntil([&] { return Quiz().InputEnabled(); }, seconds);
    }

    bool WaitForCards(double seconds) {
        return game.clock.AdvanceUntil([&] { return Quiz().NovelsInputEnabled(); }, seconds);
    }

    QStringList Delivered(const QString& event, const QString& key) {
        // Events need time to reach the network, so the clock moves three seconds first. The game
        // runs on meanwhile, so checks that depend on the exact moment belong before this call.
        game.clock.Advance(3);
        QStringList values;
        for (const auto& properties : game.Network().DeliveredEvents(event)) values.append(properties[key]);
        return values;
    }
};

TEST(OnboardingConfigurationTest, AnswersOutsideTheTableFallBack) {
    const auto quiz = FromJsonText<OnboardingConfiguration>(kQuiz);
    // The table has one first answer, one second and two third ones. {0, 0, 1} reads the second
    // cell, {6}. {0, 0, 2}, {0, 1, 0} and {1, 0, 0} lie outside and get 2, 3 and 4, as do negative
    // answers. A list of only two answers is no such case: the absent third counts as 0 and gives
    // the first cell. Story 99 stays in, because the catalogue is not asked here.
    const std::vector<std::pair<QList<int>, QList<int>>> cases = {
        {{0, 0, 0}, {2, 99, 3, 4, 6}}, {{0, 0, 1}, {6}},           {{0, 0, 2}, {2, 3, 4}},  {{0, 1, 0}, {2, 3, 4}},
        {{1, 0, 0}, {2, 3, 4}},        {{0, 0}, {2, 99, 3, 4, 6}}, {{-1, 0, 0}, {2, 3, 4}}, {{0, 0, -1}, {2, 3, 4}},
    };
    for (const auto& [answers, stories] : cases) EXPECT_EQ(quiz.MatchNovels(answers), stories) << answers.size();

    // Story 3 is described twice in the configuration, and the first entry counts. A story without
    // an entry gives an empty key, or an empty list for its tags.
    EXPECT_EQ(quiz.GetDescriptionKey(3), "T/about_stars");
    EXPECT_EQ(quiz.GetDescriptionKey(2), "");
    EXPECT_EQ(quiz.GetTropeTags(3), QStringList({"Tags/Stars", "Tags/Witches"}));
    EXPECT_EQ(quiz.GetTropeTags(4), QStringList());
}

TEST(OnboardingPicturesTest, AStoryWithoutACoverOfItsOwnHasTheFallbackAndAnIconOutsideThePoolNone) {
    // Covers have a fallback picture and icons have none: an icon number without a file gives an
    // empty string, and so does -1. The files can be empty because only their presence matters.
    ScratchFolder folder;
    folder.Write("OnboardingContent/icons/0.png", QByteArray());
    folder.Write("OnboardingContent/covers/3.png", QByteArray());
    folder.Write("OnboardingContent/covers/fallback.png", QByteArray());
    const Content content({folder.Path()});
    const OnboardingPictures pictures(content);
    EXPECT_EQ(pictures.Cover(3), "image://content/OnboardingContent/covers/3");
    EXPECT_EQ(pictures.Cover(2), "image://content/OnboardingContent/covers/fallback");
    EXPECT_EQ(pictures.Icon(0), "image://content/OnboardingContent/icons/0");
    EXPECT_EQ(pictures.Icon(1), "");
    EXPECT_EQ(pictures.Icon(-1), "");
}

TEST_F(OnboardingTest, TheQuizLeadsIntoTheFirstEpisodeOfAPickedStoryWithItsPriceCap) {
    ShowQuiz(true);
    EXPECT_EQ(Quiz().CurrentScreen(), OnboardingUI::Intro);
    Answer({0, 0, 0});
    EXPECT_EQ(Quiz().CurrentScreen(), OnboardingUI::Preparing);

    // The engine was up already: the bar moves evenly for the least time of the screen.
    game.clock.Advance(4);
    // Half the bar after four seconds means about eight for the whole screen. The tolerance takes
    // up the little time that Answer spent after the screen began.
    EXPECT_NEAR(Quiz().Progress(), 0.5, 0.02);
    const auto steps = Quiz().Steps();
    ASSERT_EQ(steps.size(), 3);
    EXPECT_EQ(steps[0].toMap()["label"], "Reading your mood");
    // The summary uses the short label of the chosen answer, "Mystery", and not its full text, "A
    // mystery".
    EXPECT_EQ(steps[0].toMap()["summary"], "Mystery");
    EXPECT_FALSE(steps[2].toMap()["done"].toBool());
    // Story 99 is not in the catalogue, and story 2 has no tags.
    const auto deck = Quiz().Deck();
    // The deck follows the order of novelTags, which is 3, 99, 2, so story 3 comes first.
    ASSERT_EQ(deck.size(), 2);
    EXPECT_EQ(deck[0].toMap()["firstTag"], "Stars");
    EXPECT_EQ(deck[1].toMap()["firstTag"], "");
    EXPECT_EQ(deck[0].toMap()["cover"], "image://content/OnboardingContent/covers/3");

    ASSERT_TRUE(WaitForPicked(6));
    EXPECT_EQ(Quiz().Progress(), 1);
    EXPECT_EQ(Quiz().CurrentScreen(), OnboardingUI::Picked);
    // Of the first three ids, the one that the catalogue lacks keeps its place.
    const auto novels = Quiz().Novels();
    // The first three ids are 2, 99 and 3. Without 99 two cards are left, and story 4 does not
    // move up to fill the gap.
    ASSERT_EQ(novels.size(), 2);
    EXPECT_TRUE(novels[0].toMap()["topMatch"].toBool());
    EXPECT_EQ(novels[1].toMap()["storyId"], 3);
    EXPECT_FALSE(novels[1].toMap()["topMatch"].toBool());
    EXPECT_EQ(novels[1].toMap()["description"], "A star falls.");
    EXPECT_EQ(novels[1].toMap()["tags"].toStringList(), QStringList({"Stars", "Witches"}));

    // See-more takes taps with its screen, the cards only once they have faded in after it.
    Quiz().PickNovel(1);
    EXPECT_TRUE(Quiz().Shown());
    game.clock.Advance(0.9);
    // The pick above came too soon and did nothing. After 0.9 seconds the cards are still closed,
    // and by 1.1 they must be open.
    EXPECT_FALSE(Quiz().NovelsInputEnabled());
    ASSERT_TRUE(WaitForCards(0.2));
    Quiz().PickNovel(1);
    EXPECT_TRUE(PlayerState::Session().OnboardingClosed());
    EXPECT_FALSE(Quiz().Shown());
    ASSERT_TRUE(game.clock.AdvanceUntil([] { return PlayerState::IsPlayingEpisode(); }, 10));
    EXPECT_EQ(PlayerState::CurrentLoadedBook(), 3);
    EXPECT_TRUE(PlayerState::Session().PushedToNovelFromOnboarding);
    // A date other than the minimum shows that the start of the story was recorded.
    EXPECT_NE(PlayerState::GetNovelStartDate(3), GlobalValues::MinimumDate());

    EXPECT_EQ(Delivered("quiz_shown", "question_number_id"), QStringList({"q1", "q2", "q3"}));
    // Positions are reported from 1, so answer 0 appears as 1. A late tap that got through on
    // answer 1 would have added a 2.
    EXPECT_EQ(Delivered("quiz_answer_selected", "answer_position"), QStringList({"1", "1", "1"}));
    EXPECT_EQ(Delivered("quiz_answer_selected", "confirme_answer_text").first(), "T/a1");
    EXPECT_EQ(Delivered("quiz_shown", "q_variant").first(), "taste_test");
    EXPECT_EQ(Delivered("recommendations_shown", "recommended_story_ids"), QStringList({"2,99,3,4,6"}));
    // This counts from 1 over the recommended ids, not over the cards: story 3 is the second card
    // but the third id in 2, 99, 3.
    EXPECT_EQ(Delivered("quiz_story_selected", "card_position"), QStringList({"3"}));
    EXPECT_EQ(Delivered("quiz_story_selected", "is_top_match"), QStringList({"false"}));
    EXPECT_EQ(Delivered("quiz_story_selected", "story_tags"), QStringList({"Stars,Witches"}));
    EXPECT_EQ(Delivered("skiphome_play_pressed", "story_name"), QStringList({"spell_for_a_fallen_star"}));
    EXPECT_EQ(Delivered("skiphome_play_pressed", "balance_keys").size(), 1);
}

TEST_F(OnboardingTest, ALateEngineHoldsThePreparingScreenAndSeeMoreGoesHome) {
    ShowQuiz(false);
    Answer({1, 1, 1});
    game.clock.Advance(2);
    // Without the engine the bar stops at 0.3. Twenty seconds more do not move it, so the screen
    // cannot end on its least time alone.
    EXPECT_NEAR(Quiz().Progress(), 0.3, 0.01);
    game.clock.Advance(20);
    EXPECT_NEAR(Quiz().Progress(), 0.3, 0.01);
    EXPECT_EQ(Quiz().CurrentScreen(), OnboardingUI::Preparing);

    game.clock.AdvanceUntil([this] { return game.Get<IRemoteConfigManager>().IsInitialized(); }, 10);
    // The task is kept so that the clock can be moved until the engine is done.
    const Task<> initialization = game.TheGame().Engine().InitializeAsync();
    ASSERT_TRUE(game.clock.AdvanceUntil([&] { return initialization.IsDone(); }, 10));
    // The bar has followed the engine; the picked screen waits for the engine to settle, and the least time of the
    // preparing screen is long over.
    EXPECT_GT(Quiz().Progress(), 0.3);
    game.clock.Advance(1.9);
    EXPECT_EQ(Quiz().CurrentScreen(), OnboardingUI::Preparing);
    // The picked screen was still absent 1.9 seconds after the engine was ready, and now it has to
    // take input within 1.2 more.
    ASSERT_TRUE(WaitForPicked(0.1 + 0.4 + 0.2 + 0.4 + 0.1));
    // Answers 1, 1, 1 lie outside the table, so the fallback 2, 3, 4 is used. All three are in the
    // catalogue, hence three cards here against two in the test above.
    EXPECT_EQ(Quiz().Novels().size(), 3);

    // Going home ends the choice, so the pick right after it must start no episode and send no
    // quiz_story_selected.
    Quiz().OnSeeMorePressed();
    Quiz().PickNovel(0);
    game.clock.Advance(5);
    EXPECT_TRUE(PlayerState::Session().OnboardingClosed());
    EXPECT_FALSE(PlayerState::IsPlayingEpisode());
    EXPECT_EQ(Delivered("quiz_home_selected", "recommended_story_ids"), QStringList({"2,3,4"}));
    EXPECT_TRUE(Delivered("quiz_story_selected", "story_id").isEmpty());
}

TEST_F(OnboardingTest, OnlyTheFirstLaunchShowsIt) {
    // The passes belong together: the second is a later launch only because the first has run and
    // quit before it.
    for (const bool first : {true, false}) {
        if (!first) {
            game.Quit();
            game.Recreate();
        }
        game.Device().preferences.SetInt("ShowTerms", 1);
        game.Device().preferences.SetInt("ShowNotificationAlert", 1);
        game.TheGame().Start();
        ASSERT_TRUE(game.clock.AdvanceUntil([&] { return game.Device().scenes.Active() == "Home"; }, 60));
        EXPECT_EQ(Quiz().Shown(), first);
        // On a later launch the session counts the onboarding as closed although the quiz was not
        // shown in it.
        EXPECT_EQ(PlayerState::Session().OnboardingClosed(), !first);
        // Shown anyway at a later launch, it closes at once.
        Quiz().Show();
        EXPECT_EQ(Quiz().Shown(), first);
    }
}

TEST_F(OnboardingTest, ARestoredReaderIsLeftOnHome) {
    ShowQuiz(true);
    // The episodes arrive while the quiz is already open, so looking for them in Show alone would
    // miss them. The pick then closes the onboarding and starts nothing.
    PlayerState::SetTotalEpisodesCount(4);
    Answer({0, 0, 0});
    // Eleven seconds cover the eight or so of the preparing screen, the change of screens and the
    // second or so until the cards open.
    ASSERT_TRUE(WaitForCards(11));
    Quiz().PickNovel(0);
    game.clock.Advance(5);
    EXPECT_TRUE(PlayerState::Session().OnboardingClosed());
    EXPECT_FALSE(PlayerState::IsPlayingEpisode());
    EXPECT_FALSE(PlayerState::Session().PushedToNovelFromOnboarding);
}

TEST_F(OnboardingTest, EveryOtherLaunchEndsThePriceCap) {
    // The quiz starts story 2, its first card. The ways out are another story, another episode of
    // story 2, and a restart of its first episode.
    const std::vector<std::function<Task<bool>(EpisodeStarter&, const Story&)>> waysOut = {
        [](EpisodeStarter& starter, const Story&) {
            const Story stars = StoriesStateExtensions::Catalogue().FindStory(3);
            return starter.StartAsync(stars, stars.FindEpisode(1));
        },
        [](EpisodeStarter& starter, const Story& moon) { return starter.StartAsync(moon, moon.FindEpisode(2)); },
        [](EpisodeStarter& starter, const Story& moon) {
            return starter.RestartEpisodeAsync(moon, moon.FindEpisode(1));
        },
    };
    for (size_t way = 0; way < waysOut.size(); ++way) {
        ShowQuiz(true);
        Answer({0, 0, 0});
        ASSERT_TRUE(WaitForCards(11));
        Quiz().PickNovel(0);
        ASSERT_TRUE(game.clock.AdvanceUntil([] { return PlayerState::IsPlayingEpisode(); }, 10));
        // The flag has to be set at this point, or finding it false below would prove nothing.
        ASSERT_TRUE(PlayerState::Session().PushedToNovelFromOnboarding);
        // The story is held here until Await returns, because the ways out take it by reference
        // and run as tasks.
        const Story moon = StoriesStateExtensions::Catalogue().FindStory(2);
        EXPECT_TRUE(Await(waysOut[way](game.Get<EpisodeStarter>(), moon))) << way;
        EXPECT_FALSE(PlayerState::Session().PushedToNovelFromOnboarding) << way;
    }
}

}  // namespace
