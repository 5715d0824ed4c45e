/*
 * Holds the state of the present run and ties it to the engine's start and to the script player.
 * The constructor only registers `Initialize`, which runs once the engine is ready, completes the
 * stored player values and connects the two script handlers. From then on, executed commands
 * update the choice handler and the last shown character, while a script started by a test play
 * sets the current story and episode. The setters also pass what they are given to other services,
 * so assigning a field directly skips that effect.
 */
#include "services/player/PlayerSession.h"

#include "device/Preferences.h"
#include "novel/actors/choices/ChoiceHandlerManager.h"
#include "novel/commands/StageCommands.h"
#include "novel/commands/TextCommands.h"
#include "novel/script/ScriptPlayer.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/foundation/Constants.h"
#include "services/player/PlayerLinks.h"
#include "services/player/PlayerState.h"

namespace {

// Those who had begun the story before it got its insights are told about them once.
void MigrateInsights() {
    if (PlayerState::DezizMigrationProcessed()) return;
    // A finished first episode is the sign that the player had begun the story.
    if (PlayerState::GetBookPartFinished(PlayerState::kInsightsMigrationStory, 1)) {
        PlayerState::SetDezizMigrationEnabled(true);
    }
    // Set whether or not the notice was enabled. Someone who finishes that episode later already
    // has the insights and must not be told of them as news.
    PlayerState::SetDezizMigrationProcessed(true);
}

}  // namespace

PlayerSession::PlayerSession(novel::Engine& engine, device::Preferences& preferences,
                             novel::Later<StoriesStateService> stories, novel::Later<novel::ScriptPlayer> player,
                             novel::Later<novel::ChoiceHandlerManager> choices,
                             novel::Later<IStoryOpenCounter> openCounter)
    : _engine(engine),
      _preferences(preferences),
      _stories(std::move(stories)),
      _player(std::move(player)),
      _choices(std::move(choices)),
      _openCounter(std::move(openCounter)) {
    // The values and services that `Initialize` uses are there only after the engine's start, so
    // the work waits for it.
    engine.WhenInitialized(this, [this] { Initialize(); });
}

void PlayerSession::SetLastOpenedStory(const Story& story) {
    _lastOpenedStory = story;
    _openCounter->IncrementTopChartsNovel(story.id);
}

void PlayerSession::SetLastOpenedEpisode(const EpisodePtr& episode) {
    _lastOpenedEpisode = episode;
    // A null episode is remembered as an empty script name.
    _stories->SetLastOpenedEpisode(episode ? episode->scriptName : QString());
}

void PlayerSession::SetOnboardingClosed(bool closed) {
    // Stored before the signal, so that a listener reading `OnboardingClosed` gets the new value.
    _onboardingClosed = closed;
    emit OnboardingClosedAction();
}

void PlayerSession::Initialize() {
    // Level 0 stands for a player without a level yet; levels start at 1.
    if (PlayerState::PlayerLevel() == 0) PlayerState::SetPlayerLevel(1);
    // Set ahead of the signal, so listeners already see `Initialized()` as true.
    _initialized = true;
    emit OnInitializeFinished();

    connect(&*_player, &novel::ScriptPlayer::OnCommandExecutionStart, this, &PlayerSession::HandleCommandExecution);
    connect(&*_player, &novel::ScriptPlayer::OnPlay, this, &PlayerSession::FollowTestPlay);
    // The launch counter reads 1 on the first launch only, which keeps later launches from
    // overwriting the date.
    if (_preferences.GetInt(Constants::LaunchesCount) == 1) PlayerState::SetFirstLoginDate();
    MigrateInsights();
}

void PlayerSession::HandleCommandExecution(const novel::Command& command) {
    if (dynamic_cast<const novel::PrintText*>(&command)) {
        _choices->UpdateLastPrintedTextLines(_lastOpenedStory.id, command.LineIndex());
    } else if (const auto* character = dynamic_cast<const novel::ModifyCharacter*>(&command)) {
        try {
            LastShownCharacterId = character->Id.Get();
        } catch (const Error&) {
            // The command itself fails on it next, and reports its line.
        }
    }
}

// A test play starts scripts by itself, so the current episode is worked out from the script.
void PlayerSession::FollowTestPlay(const novel::Script& script) {
    if (!_engine.IsPlayingTest) return;
    const auto [story, episode] = _stories->Configuration().FindEpisode([&](const StoryPart& candidate) {
        // The script's name need only contain the episode's. Every string contains the empty one,
        // so an episode without a script name would match any script if it weren't ruled out
        // first.
        return !candidate.scriptName.isEmpty() && script.Name().contains(candidate.scriptName);
    });
    // A script that belongs to no episode leaves the current story and episode untouched.
    if (!episode) return;
    PlayerState::SetCurrentLoadedBook(story.id);
    PlayerState::SetCurrentLoadedBookPart(episode->id);
    SetLastOpenedStory(story);
    // Assigned directly, not through `SetLastOpenedEpisode`, so a test play doesn't replace the
    // episode remembered for a resume.
    _lastOpenedEpisode = episode;
    PlayerState::SetLastOpenedPartInBook(episode->id, story.id);
    PlayerState::SetPlayedStory(story.id);
}
