// The debug console's section "Choice variables": a story, one of its parts and one of the variables that the part's
// choices set, with the values those choices give it, to be written into the variable. A step does nothing until the
// one before it has found something: no part without a story, no choice without a part.
#pragma once

#include <memory>

#include "novel/Later.h"
#include "services/debug/DebugChoicesService.h"
#include "services/debug/DebugStoriesService.h"
#include "ui/debug/DebugConsole.h"

class ChoiceOptions {
public:
    ChoiceOptions(novel::Engine& engine, ui::DebugConsole& console, novel::Later<StoriesStateService> stories,
                  novel::Later<novel::VariableManager> variables, novel::Later<novel::ScriptManager> scripts,
                  novel::Later<novel::ScriptPlayer> player);

    void Declare(std::vector<ui::DebugOption>& options);
    // Makes the story cycler at the first call. It starts on no story.
    void Init();

    void PrevStoryChoice();
    void NextStoryChoices();
    void SetStoryNameChoices(QString name);
    void PrevPart();
    void NextPart();
    void SetPartName(QString name);
    void PrevChoice();
    void NextChoice();
    void SetChoiceName(QString name);
    void PrevChoiceVariant();
    void NextChoiceVariant();
    void SubmitChoice();
    void ResetChoice();

private:
    void ChooseStory(const Story& story);
    void ShowChoice(QString name);
    void AnnounceValue();

    novel::Engine& _engine;
    ui::DebugConsole& _console;
    novel::Later<StoriesStateService> _stories;
    DebugChoicesService _choices;
    std::unique_ptr<DebugStoriesService> _cStoriesService;
    QString _cCurrentStoryName;
    QString _cCurrentPartName;
    QString _cCurrentChoiceName;
};
