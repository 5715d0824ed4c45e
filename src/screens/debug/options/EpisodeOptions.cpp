/*
 * Steps through the stories, holds the story name and episode number that the panel shows, and on
 * submit writes the reading progress into PlayerState. Both arrows and the opening of the panel go
 * through ShowStory, which sets the name and then the episode, and each setter announces its
 * option to the console. Until InitEpisodes has made the cycler, the arrows, the episode setter
 * and the submit do nothing.
 */
#include "screens/debug/options/EpisodeOptions.h"

#include "screens/debug/options/DebugOptions.h"
#include "screens/debug/options/OptionRows.h"
#include "services/player/PlayerState.h"

EpisodeOptions::EpisodeOptions(novel::Engine& engine, ui::DebugConsole& console,
                               novel::Later<StoriesStateService> stories)
    : _engine(engine), _console(console), _stories(std::move(stories)) {}

void EpisodeOptions::Declare(std::vector<ui::DebugOption>& options) {
    using namespace OptionRows;
    const QString category = DebugOptions::EpisodesSettings;
    options.insert(options.end(),
                   {Action(category, 1, "PrevStory", "<", [this] { PrevStory(); }),
                    Text(
                        category, 2, "StoryName", "Story Name", [this] { return _currentStoryName; },
                        [this](QString name) { SetStoryName(std::move(name)); }),
                    Action(category, 3, "NextStory", ">", [this] { NextStory(); }),
                    Integer(
                        category, 4, "CurrentEpisode", "Current Episode", [this] { return _currentEpisode; },
                        [this](int episodeId) { SetCurrentEpisode(episodeId); }, 1),
                    Action(category, 5, "SubmitEpisode", "Submit Episode", [this] { SubmitEpisode(); })});
}

void EpisodeOptions::InitEpisodes() {
    // Made once and kept, so later openings show whatever story the cycler then reports as
    // current.
    if (!_storiesSrvE) _storiesSrvE = std::make_unique<DebugStoriesService>(_engine, *_stories, true);
    ShowStory(_storiesSrvE->CurrentStory());
}

void EpisodeOptions::PrevStory() {
    if (_storiesSrvE) ShowStory(_storiesSrvE->GetPrevStory());
}

void EpisodeOptions::NextStory() {
    if (_storiesSrvE) ShowStory(_storiesSrvE->GetNextStory());
}

void EpisodeOptions::ShowStory(const Story& story) {
    SetStoryName(story.title);
    if (const EpisodePtr episode = DebugStoriesService::GetLastOpenedEpisodeInStory(story)) {
        SetCurrentEpisode(episode->id);
    }
}

void EpisodeOptions::SetStoryName(QString name) {
    // Changes the shown text alone. A typed name does not move the cycler, whose current story is
    // the one that SubmitEpisode uses.
    _currentStoryName = std::move(name);
    _console.NotifyChanged("StoryName");
}

void EpisodeOptions::SetCurrentEpisode(int episodeId) {
    // In a story of 12 episodes, 13 leaves the old number in place. The lower bound is not checked
    // here; it comes from the minimum of 1 in the option's declaration.
    if (!_storiesSrvE || episodeId > _storiesSrvE->CurrentStory().episodes.size()) return;
    _currentEpisode = episodeId;
    _console.NotifyChanged("CurrentEpisode");
}

void EpisodeOptions::SubmitEpisode() {
    if (!_storiesSrvE) return;
    const int storyId = _storiesSrvE->CurrentStory().id;
    // With episode 4 chosen, 1, 2 and 3 become finished, then 4 is unlocked, set as last opened
    // and has its finished flag cleared, even if it was read before. With episode 1 the loop does
    // not run. Later episodes are not touched here.
    for (int episodeId = 1; episodeId < _currentEpisode; ++episodeId) {
        PlayerState::SetBookPartFinished(true, storyId, episodeId);
    }
    PlayerState::UnlockChapter(storyId, _currentEpisode);
    PlayerState::SetLastOpenedPartInBook(_currentEpisode, storyId);
    PlayerState::SetBookPartFinished(false, storyId, _currentEpisode);
}
