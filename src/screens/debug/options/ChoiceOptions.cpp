/*
 * Steps through stories, parts and choices for the debug console, with the names on show kept here
 * and the position among parts, choices and values kept in _choices. Picking a story sets off a
 * chain: its name leads to the next part, the part's name to the next choice, and the choice to
 * its value. Each change is announced to the console under the option's name, and the option's
 * reader then gives the current text.
 */
#include "screens/debug/options/ChoiceOptions.h"

#include "screens/debug/options/DebugOptions.h"
#include "screens/debug/options/OptionRows.h"

ChoiceOptions::ChoiceOptions(novel::Engine& engine, ui::DebugConsole& console,
                             novel::Later<StoriesStateService> stories, novel::Later<novel::VariableManager> variables,
                             novel::Later<novel::ScriptManager> scripts, novel::Later<novel::ScriptPlayer> player)
    : _engine(engine),
      _console(console),
      _stories(std::move(stories)),
      _choices(std::move(variables), std::move(scripts), std::move(player)) {}

void ChoiceOptions::Declare(std::vector<ui::DebugOption>& options) {
    using namespace OptionRows;
    const QString category = DebugOptions::ChoicesSettings;
    // The reader keeps a reference and not a copy, so that each read gives the present text.
    // Whatever is passed here must therefore outlive the options; a temporary would leave the
    // reader dangling.
    const auto shown = [](const QString& text) { return [&text] { return text; }; };
    // The names of the text options are the keys passed to NotifyChanged below, so a name changed
    // here must change there too.
    options.insert(options.end(),
                   {Action(category, 1, "PrevStoryChoice", "<", [this] { PrevStoryChoice(); }),
                    Text(category, 2, "StoryNameChoices", "Story Name", shown(_cCurrentStoryName),
                         [this](QString name) { SetStoryNameChoices(std::move(name)); }),
                    Action(category, 3, "NextStoryChoices", ">", [this] { NextStoryChoices(); }),
                    Action(category, 4, "PrevPart", "<", [this] { PrevPart(); }),
                    Text(category, 5, "PartName", "Part", shown(_cCurrentPartName),
                         [this](QString name) { SetPartName(std::move(name)); }),
                    Action(category, 6, "NextPart", ">", [this] { NextPart(); }),
                    Action(category, 7, "PrevChoice", "<", [this] { PrevChoice(); }),
                    Text(category, 8, "ChoiceName", "Choice", shown(_cCurrentChoiceName),
                         [this](QString name) { SetChoiceName(std::move(name)); }),
                    Action(category, 9, "NextChoice", ">", [this] { NextChoice(); }),
                    Action(category, 10, "PrevChoiceVariant", "<", [this] { PrevChoiceVariant(); }),
                    // Shows the value to submit; only the steps change it.
                    Text(category, 11, "SetChoice", "Set choice", shown(_choices.CurrentChoiceValue()), [](QString) {}),
                    Action(category, 12, "NextChoiceVariant", ">", [this] { NextChoiceVariant(); }),
                    Action(category, 13, "SubmitChoice", "Submit Choice", [this] { SubmitChoice(); }),
                    Action(category, 14, "ResetChoice", "Reset Choice", [this] { ResetChoice(); })});
}

void ChoiceOptions::Init() {
    // Until this has run, the pointer is null and both story buttons do nothing. A later call
    // keeps the cycler and its place.
    if (!_cStoriesService) _cStoriesService = std::make_unique<DebugStoriesService>(_engine, *_stories, false);
}

void ChoiceOptions::PrevStoryChoice() {
    if (_cStoriesService) ChooseStory(_cStoriesService->GetPrevStory());
}

void ChoiceOptions::NextStoryChoices() {
    if (_cStoriesService) ChooseStory(_cStoriesService->GetNextStory());
}

void ChoiceOptions::ChooseStory(const Story& story) {
    // The parts come first, because SetStoryNameChoices goes straight on to NextPart, which asks
    // _choices for one.
    _choices.InitPartsStory(story);
    SetStoryNameChoices(story.title);
}

void ChoiceOptions::SetStoryNameChoices(QString name) {
    _cCurrentStoryName = std::move(name);
    _console.NotifyChanged("StoryNameChoices");
    NextPart();
}

void ChoiceOptions::PrevPart() {
    if (!_cCurrentStoryName.isEmpty()) SetPartName(_choices.GetPartPrev());
}

void ChoiceOptions::NextPart() {
    if (!_cCurrentStoryName.isEmpty()) SetPartName(_choices.GetPartNext());
}

void ChoiceOptions::SetPartName(QString name) {
    _cCurrentPartName = std::move(name);
    _console.NotifyChanged("PartName");
    // Forward even after PrevPart: a step to another part in either direction asks for the next
    // choice. With an empty part name NextChoice stops at its check, and the chain ends here.
    NextChoice();
}

void ChoiceOptions::PrevChoice() {
    if (!_cCurrentPartName.isEmpty()) ShowChoice(_choices.GetChoicePrev());
}

void ChoiceOptions::NextChoice() {
    if (!_cCurrentPartName.isEmpty()) ShowChoice(_choices.GetChoiceNext());
}

// A step to another choice also concerns the value on offer, so both rows are announced. A name
// typed into the console goes to SetChoiceName alone.
void ChoiceOptions::ShowChoice(QString name) {
    SetChoiceName(std::move(name));
    AnnounceValue();
}

void ChoiceOptions::SetChoiceName(QString name) {
    _cCurrentChoiceName = std::move(name);
    _console.NotifyChanged("ChoiceName");
}

void ChoiceOptions::PrevChoiceVariant() {
    if (_cCurrentPartName.isEmpty()) return;
    // Nothing is taken from the call: the step happens inside _choices, and the "SetChoice" row
    // reads the value from there.
    _choices.GetChoicePrevVariant();
    AnnounceValue();
}

void ChoiceOptions::NextChoiceVariant() {
    if (_cCurrentPartName.isEmpty()) return;
    _choices.GetChoiceNextVariant();
    AnnounceValue();
}

void ChoiceOptions::SubmitChoice() {
    // The variant steps only move through the values on offer; this hands the one now shown back
    // to _choices as the value to set.
    _choices.SetCurrentChoiceValue(_choices.CurrentChoiceValue());
    AnnounceValue();
}

void ChoiceOptions::ResetChoice() {
    _choices.ResetCurrentChoiceValue();
    AnnounceValue();
}

// The row's own writer is empty, so the methods that step, submit or reset the value announce it
// through here.
void ChoiceOptions::AnnounceValue() {
    _console.NotifyChanged("SetChoice");
}
