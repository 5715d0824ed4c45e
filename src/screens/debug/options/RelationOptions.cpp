/*
 * Lets the panel pick a story, then one of its relations, and edit that relation's value. A story
 * step prepares the relations, sets the story name and so selects the first relation; a relation
 * step changes only the relation. Both end in SetRelationName, which announces the name and the
 * value. The cycler supplies the story id for each lookup, so before Init the arrows do nothing.
 */
#include "screens/debug/options/RelationOptions.h"

#include "screens/debug/options/DebugOptions.h"
#include "screens/debug/options/OptionRows.h"

RelationOptions::RelationOptions(novel::Engine& engine, ui::DebugConsole& console,
                                 novel::Later<StoriesStateService> stories,
                                 novel::Later<novel::VariableManager> variables,
                                 novel::Later<novel::ScriptManager> scripts, novel::Later<novel::ScriptPlayer> player)
    : _engine(engine),
      _console(console),
      _stories(std::move(stories)),
      _relations(std::move(variables), std::move(scripts), std::move(player)) {}

void RelationOptions::Declare(std::vector<ui::DebugOption>& options) {
    using namespace OptionRows;
    // The rows run in two groups, story at 1 to 3 and relation at 4 to 6, with the value at 7.
    // That value has no copy in this class: it is read from and written to the relations service
    // directly.
    const QString category = DebugOptions::RelationSetting;
    options.insert(
        options.end(),
        {Action(category, 1, "PrevStoryRelation", "<", [this] { PrevStoryRelation(); }),
         Text(
             category, 2, "StoryNameRelation", "Story Name", [this] { return _rCurrentStoryName; },
             [this](QString name) { SetStoryNameRelation(std::move(name)); }),
         Action(category, 3, "NextStoryRelation", ">", [this] { NextStoryRelation(); }),
         Action(category, 4, "PrevRelation", "<", [this] { PrevRelation(); }),
         Text(
             category, 5, "RelationName", "Relation Name", [this] { return _rCurrentRelationName; },
             [this](QString name) { SetRelationName(std::move(name)); }),
         Action(category, 6, "NextRelation", ">", [this] { NextRelation(); }),
         Integer(
             category, 7, "SetRelation", "Set Relation", [this] { return _relations.CurrentRelationValue(); },
             [this](int value) { _relations.SetCurrentRelationValue(value); })});
}

void RelationOptions::Init() {
    // Makes the cycler without choosing a story, so both names stay empty until the first step or
    // typed name.
    if (!_rStoriesService) _rStoriesService = std::make_unique<DebugStoriesService>(_engine, *_stories, true);
}

void RelationOptions::PrevStoryRelation() {
    if (_rStoriesService) ChooseStory(_rStoriesService->GetPrevStory());
}

void RelationOptions::NextStoryRelation() {
    if (_rStoriesService) ChooseStory(_rStoriesService->GetNextStory());
}

void RelationOptions::ChooseStory(const Story& story) {
    // The relations are prepared before the name is set, because setting the name already asks for
    // the story's first relation.
    _relations.InitRelationsStory(story);
    SetStoryNameRelation(story.title);
}

void RelationOptions::SetStoryNameRelation(QString name) {
    _rCurrentStoryName = std::move(name);
    _console.NotifyChanged("StoryNameRelation");
    // StoryId dereferences the cycler, hence the check. The id is that of the cycler's current
    // story and not looked up from the name, so typing a name changes the text and goes back to
    // the first relation of the same story.
    if (_rStoriesService) SetRelationName(_relations.GetRelationNext(StoryId(), true));
}

void RelationOptions::PrevRelation() {
    if (_rStoriesService) SetRelationName(_relations.GetRelationPrev(StoryId()));
}

void RelationOptions::NextRelation() {
    if (_rStoriesService) SetRelationName(_relations.GetRelationNext(StoryId(), false));
}

// A step selects another variable, whose value the panel shows.
void RelationOptions::SetRelationName(QString name) {
    // The service is not told of this name. The steps have already moved its selection when they
    // get here, whereas a typed name changes only the text.
    _rCurrentRelationName = std::move(name);
    _console.NotifyChanged("RelationName");
    _console.NotifyChanged("SetRelation");
}
