// Reads every story again and again, with other choices each time, until every line of it has been played.
#include <random>

#include "LibraryTest.h"
#include "novel/actors/choices/ChoiceHandlerManager.h"
#include "novel/actors/printers/ContinueInput.h"
#include "novel/commands/Conditions.h"
#include "novel/script/ScriptManager.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/VariableManager.h"
#include "novel/uis/UIManager.h"
#include "novel/uis/VariableInputPanel.h"
#include "screens/choices/looks/ChoiceHandlerList.h"
#include "screens/ending/FinalStoryUI.h"
#include "screens/settings/rating/SendRate.h"
#include "screens/tutorial/TutorialUI.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/PlayerState.h"

namespace {

constexpr int kMostReadings = 60;
// A step is 0.02 seconds, or 2 of game time at the scale of 100 set below, so a reading may take
// 10,000 game seconds before it counts as stuck.
constexpr int kMostStepsToTheEnd = 5000;

class Branches : public LibraryTest, public testing::WithParamInterface<int> {
protected:
    Branches() {
        novel::Engine::Current().IsPlayingTest = true;
        QObject::connect(&player, &novel::ScriptPlayer::OnCommandExecutionStart, &listener,
                         [this](const novel::Command& command) { unplayed.remove(PlaceOf(command)); });
    }

    static QString PlaceOf(const novel::Command& command) {
        return Format("{0}, line {1}", command.OwningScript().Name(), command.LineIndex() + 1);
    }

    void NoteLinesOf(const EpisodePtr& episode) {
        const auto script = Await(game.Get<novel::ScriptManager>().LoadScriptAsync(episode->scriptName));
        for (const auto& command : script->Commands()) {
            // These only give a block its shape, and are jumped over.
            const bool isMark = dynamic_cast<novel::Else*>(command.get()) || dynamic_cast<novel::End*>(command.get()) ||
                                dynamic_cast<novel::ElseIf*>(command.get());
            if (!isMark) unplayed.insert(PlaceOf(*command));
        }
    }

    // Takes choices from their handler, past the prices, except where a panel shows them as pages.
    void Answer() {
        // Gives at most one answer a step, to the first thing found waiting for one. A rating that
        // is shown but not yet interactable is passed over until a later step.
        if (auto* tutorial = game.FindUI<TutorialUI>(); tutorial->Visible()) return tutorial->Close();
        if (auto* rating = game.FindUI<SendRate>(); rating->Visible() && rating->Interactable()) return rating->Skip();
        if (auto* input = game.FindUI<novel::VariableInputPanel>(); input->Visible()) {
            input->HandleInputChanged("Robin");
            return input->Submit();
        }
        // Choices are looked at only when the player has stopped; until then the reader just
        // continues.
        if (player.Playing()) return game.Get<novel::ContinueInput>().Trigger();
        for (novel::ChoiceHandler* handler : game.Get<novel::ChoiceHandlerManager>().All()) {
            const auto choices = handler->Choices();
            if (choices.empty()) continue;
            auto* pages = qobject_cast<ChoiceHandlerList*>(&handler->HandlerPanel());
            if (!pages) return handler->HandleChoice(choices[random() % choices.size()].id);
            // Three times in four the reader turns forward, otherwise the page shown is taken, so
            // later pages get their turn too.
            return random() % 4 > 0 ? pages->PressForward() : pages->OnReadyButtonClicked();
        }
    }

    void Read(const Story& story, const EpisodePtr& episode) {
        PlayerState::SetDiamondsCount(1000);
        ASSERT_TRUE(Await(game.Get<EpisodeStarter>().StartAsync(story, episode)));
        const novel::ManagedUI* ending = game.FindUI<FinalStoryUI>();
        ASSERT_TRUE(ending);
        // An ending on show is not enough: while the player still runs, more commands can start,
        // and their lines have to be ticked off too.
        for (int step = 0; !ending->Visible() || player.Playing(); ++step) {
            ASSERT_LT(step, kMostStepsToTheEnd)
                << Format("{0}, line {1}: the story does not go on", episode->scriptName, player.Spot().lineIndex + 1)
                       .toStdString();
            game.clock.Advance(0.02);
            Answer();
        }
    }

    novel::ScriptPlayer& player = game.Get<novel::ScriptPlayer>();
    // The context of the connection: it goes with the fixture, before the game in the base class,
    // and the connection ends with it.
    QObject listener;
    QSet<QString> unplayed;
    // Never seeded, so it starts alike for every story and gives the same numbers on every run,
    // which lets a failure be repeated.
    std::mt19937 random;
};

TEST_P(Branches, AllLeadToTheEndScreen) {
    const Story story = Catalogue().FindStory(GetParam());
    ASSERT_EQ(story.id, GetParam());
    QList<EpisodePtr> episodes = PlayableEpisodes(story);
    for (const EpisodePtr& episode : episodes) NoteLinesOf(episode);
    game.clock.SetTimeScale(100);
    const Log::Collector log;

    // First each episode for a reader whose earlier ones have left no variables behind.
    for (const EpisodePtr& episode : episodes) {
        // Cleared before each episode here but not in the rounds below, so lines that depend on
        // what an earlier episode left can be reached there.
        game.Get<novel::VariableManager>().LoadGlobalState({});
        ASSERT_NO_FATAL_FAILURE(Read(story, episode));
    }
    for (int reading = 0; reading < kMostReadings && !unplayed.isEmpty(); ++reading) {
        if (story.isAlternativeNovel) {
            const Story main = Catalogue().FindStory(story.alternativeNovelData.mainNovelId);
            // Each round of an alternative novel begins with the goal episode of its main one, so
            // that what this leaves behind is there.
            ASSERT_NO_FATAL_FAILURE(Read(main, main.FindEpisode(story.alternativeNovelData.completeEpisodesGoal)));
        }
        for (const EpisodePtr& episode : episodes) ASSERT_NO_FATAL_FAILURE(Read(story, episode));
    }
    QStringList complaints = log.Lines(Log::Level::Warning);
    complaints.removeDuplicates();
    // The gallery remarks on every episode that has no cards.
    complaints.removeIf(
        [](const QString& line) { return line.contains("The requested content does not exist. No episode"); });
    EXPECT_THAT(complaints, testing::IsEmpty());
    EXPECT_THAT(unplayed.values(), testing::IsEmpty()) << "no reader gets to these lines";
}

// Range leaves its end out: these are the ids 1 to 10, and a story 11 would need a 12 here.
INSTANTIATE_TEST_SUITE_P(Story, Branches, testing::Range(1, 11), testing::PrintToStringParamName());

}  // namespace
