// The debug console's section "Relationships": a story and one of the variables that its scripts change, read and
// written as a whole number. The first step goes from the story played last to the one after or before it.
#pragma once

#include <memory>

#include "novel/Later.h"
#include "services/debug/DebugRelationsService.h"
#include "services/debug/DebugStoriesService.h"
#include "ui/debug/DebugConsole.h"

class RelationOptions {
public:
    RelationOptions(novel::Engine& engine, ui::DebugConsole& console, novel::Later<StoriesStateService> stories,
                    novel::Later<novel::VariableManager> variables, novel::Later<novel::ScriptManager> scripts,
                    novel::Later<novel::ScriptPlayer> player);

    void Declare(std::vector<ui::DebugOption>& options);
    // Makes the story cycler at the first call. Only once the engine is initialised.
    void Init();

    void PrevStoryRelation();
    void NextStoryRelation();
    // Selects the story's first relation.
    void SetStoryNameRelation(QString name);
    void PrevRelation();
    void NextRelation();
    void SetRelationName(QString name);

private:
    void ChooseStory(const Story& story);
    int StoryId() const { return _rStoriesService->CurrentStory().id; }

    novel::Engine& _engine;
    ui::DebugConsole& _console;
    novel::Later<StoriesStateService> _stories;
    DebugRelationsService _relations;
    std::unique_ptr<DebugStoriesService> _rStoriesService;
    QString _rCurrentStoryName;
    QString _rCurrentRelationName;
};
