// The debug console's section "Episodes Settings": a story and one of its episodes, up to which the story is marked as
// read. It starts on the story played last, at the episode to open.
#pragma once

#include <memory>

#include "novel/Later.h"
#include "services/debug/DebugStoriesService.h"
#include "ui/debug/DebugConsole.h"

class EpisodeOptions {
public:
    EpisodeOptions(novel::Engine& engine, ui::DebugConsole& console, novel::Later<StoriesStateService> stories);

    void Declare(std::vector<ui::DebugOption>& options);
    // Makes the story cycler at the first call, and shows its story at the episode to open. Only once the engine is
    // initialised.
    void InitEpisodes();

    void PrevStory();
    void NextStory();
    void SetStoryName(QString name);
    // Ignored above the story's episode count.
    void SetCurrentEpisode(int episodeId);
    // The episodes before the chosen one are finished, and the chosen one is unlocked and opened next, unread. Saved
    // when the panel closes.
    void SubmitEpisode();

private:
    void ShowStory(const Story& story);

    novel::Engine& _engine;
    ui::DebugConsole& _console;
    novel::Later<StoriesStateService> _stories;
    std::unique_ptr<DebugStoriesService> _storiesSrvE;
    QString _currentStoryName;
    int _currentEpisode = 1;
};
