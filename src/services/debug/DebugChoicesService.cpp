/*
 * Collects the variables that a story's choices set, and steps through them by script, variable
 * and value. InitPartsStory puts a list into the map and starts a scan whose callback fills it, so
 * a step may meet a list that is still growing. The steps move three shared indexes, which
 * StoryParts wraps in place by reference. Writing and resetting act on whatever those indexes
 * select at that moment.
 */
#include "services/debug/DebugChoicesService.h"

#include "novel/commands/AddChoice.h"
#include "novel/state/VariableManager.h"

void DebugChoicesService::InitPartsStory(const Story& story) {
    _currentStoryId = story.id;
    _currentPartIndex = 0;
    if (_storyChoicesMap.contains(story.id)) return;
    // The scan's callback shares ownership of the parts. They enter the map before the scan
    // starts, so choosing the story again meanwhile returns early and starts no second scan.
    const auto parts = std::make_shared<StoryParts>();
    _storyChoicesMap[story.id] = parts;
    // Each choice's `set` text, such as `EncoreLook = "Rose"`, gives its variables with the values they are set to.
    ScanStoryAsync(story, [parts](const QString& scriptName, const novel::Command& command) {
        const auto* choice = dynamic_cast<const novel::AddChoice*>(&command);
        if (!choice || !choice->SetVariableExpression.HasValue()) return;
        for (const QString& statement : Statements(choice->SetVariableExpression.Raw())) {
            const QStringList pieces = statement.split(u'=');
            // A piece without "=" assigns nothing and is left out. The value keeps the quotes of
            // the script text.
            if (pieces.size() >= 2) parts->Add(scriptName, pieces[0].trimmed(), pieces[1].trimmed());
        }
    });
}

QString DebugChoicesService::StepPart(int by) {
    _choiceValue = "0";
    const auto story = _storyChoicesMap.find(_currentStoryId);
    if (_currentStoryId <= 0 || story == _storyChoicesMap.end()) return {};
    // The index may leave the list here; GetPart wraps it and writes it back. The choice and value
    // indexes stay, and are wrapped against the new part when a choice is next looked up.
    _currentPartIndex += by;
    return story->second->GetPart(_currentPartIndex);
}

QString DebugChoicesService::StepChoice(int by) {
    if (_currentStoryId <= 0) return {};
    _currentChoiceIndex += by;
    const StoryParts::Choice* choice = SelectedChoice();
    _choiceValue = choice ? ValueOf(choice->name) : QString();
    return choice ? choice->name : QString();
}

QString DebugChoicesService::StepVariant(int by) {
    if (_currentStoryId <= 0) return {};
    _currentChoiceVariantIndex += by;
    const StoryParts::Choice* choice = SelectedChoice();
    // SelectedChoice has to run first: it brings the value index into the range of this choice's
    // values.
    _choiceValue = choice ? choice->values[_currentChoiceVariantIndex] : QString();
    return _choiceValue;
}

void DebugChoicesService::SetCurrentChoiceValue(QString value) {
    if (_currentStoryId == -1) return;
    if (const StoryParts::Choice* choice = SelectedChoice()) {
        // Recorded values still carry their script quotes, so "Rose" in quotes is stored as the
        // bare word. The shown value is then read back from the variable.
        _customVariableManager->SetVariableValue(choice->name, value.remove(u'"'));
        _choiceValue = ValueOf(choice->name);
    }
}

void DebugChoicesService::ResetCurrentChoiceValue() {
    if (_currentStoryId == -1) return;
    if (const StoryParts::Choice* choice = SelectedChoice()) {
        _customVariableManager->SetVariableValue(choice->name, QString());
        _choiceValue.clear();
    }
}

const StoryParts::Choice* DebugChoicesService::SelectedChoice() {
    const auto story = _storyChoicesMap.find(_currentStoryId);
    if (story == _storyChoicesMap.end()) return nullptr;
    return story->second->GetChoice(_currentPartIndex, _currentChoiceIndex, _currentChoiceVariantIndex);
}

QString DebugChoicesService::ValueOf(const QString& variable) const {
    return _customVariableManager->GetVariableValue(variable);
}
