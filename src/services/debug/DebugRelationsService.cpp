/*
 * Gathers the names of the variables that a story's `@set` commands change, and steps through them
 * while reading or writing their values. InitRelationsStory registers a list and lets the scan
 * fill it; Select finds that list and resets the position when the story changes. The steps then
 * move the shared index and Read refreshes the cached number. SetCurrentRelationValue uses the
 * story and index that the last step left behind.
 */
#include "services/debug/DebugRelationsService.h"

#include "novel/commands/FlowCommands.h"
#include "novel/state/VariableManager.h"
#include "services/debug/WrapIndex.h"

namespace {

// In this order: "a += 1" is named by its "+=", not by the "=" in it.
const QString kSeparators[] = {"+=", "-=", "="};
// Words of the variables that a story's looks and choices keep.
const QString kTrash[] = {"cardVis", "Skin",   "Hair",         "HairColor",      "Clothes",
                          "choses",  "choice", "playerVisual", "sringPridiction"};

}  // namespace

std::optional<QString> DebugRelationsService::AssignedName(const QString& statement) {
    const auto contains = [&](const QString& word) { return statement.contains(word); };
    // The words are looked for in the whole statement, with case, so one on the right of the "="
    // also rules the statement out.
    if (std::ranges::any_of(kTrash, contains)) return std::nullopt;
    // The order of the separators decides, not their place in the text: "a += 1" matches "+="
    // first and gives "a", where a search for "=" first would give "a +".
    const auto* separator = std::ranges::find_if(kSeparators, contains);
    if (separator == std::end(kSeparators)) return std::nullopt;
    const QString name = statement.left(statement.indexOf(*separator)).trimmed();
    if (name.isEmpty() || name.back().isDigit()) return std::nullopt;
    return name;
}

void DebugRelationsService::InitRelationsStory(const Story& story) {
    if (_storyRelationPersonsMap.contains(story.id)) return;
    // The callback keeps the list alive together with the map. Registering it before the scan
    // makes a later call for the same story return at once.
    const auto names = std::make_shared<QStringList>();
    _storyRelationPersonsMap[story.id] = names;
    ScanStoryAsync(story, [names](const QString&, const novel::Command& command) {
        const auto* assignment = dynamic_cast<const novel::SetCustomVariable*>(&command);
        if (!assignment) return;
        for (const QString& statement : Statements(assignment->Expression.Raw())) {
            const auto name = AssignedName(statement);
            // A variable set in many places is listed once, at the position where the scan first
            // met it. Names are only appended, so an index into the list stays valid while the
            // scan runs.
            if (name && !names->contains(*name)) *names << *name;
        }
    });
}

QString DebugRelationsService::GetRelationNext(int storyId, bool bGetFirst) {
    const QStringList* names = Select(storyId);
    if (!names) return {};
    if (names->isEmpty()) return NoRelations;
    // After a change of story the index is -1, so a plain step forward also lands on 0, the first
    // name.
    _currentIndex = bGetFirst ? 0 : WrapIndex(_currentIndex + 1, names->size());
    return Read(*names);
}

QString DebugRelationsService::GetRelationPrev(int storyId) {
    const QStringList* names = Select(storyId);
    if (!names) return {};
    if (names->isEmpty()) return NoRelations;
    _currentIndex = WrapIndex(_currentIndex - 1, names->size());
    return Read(*names);
}

void DebugRelationsService::SetCurrentRelationValue(int value) {
    const auto story = _storyRelationPersonsMap.find(_currentStoryId);
    if (story == _storyRelationPersonsMap.end()) return;
    const QStringList& names = *story->second;
    // The index is still -1 when the story was selected while its list was empty.
    if (_currentIndex < 0 || _currentIndex >= names.size()) return;
    _customVariableManager->SetVariableValue(names[_currentIndex], QString::number(value));
    _relationValue = value;
}

const QStringList* DebugRelationsService::Select(int storyId) {
    const auto story = _storyRelationPersonsMap.find(storyId);
    if (storyId == -1 || story == _storyRelationPersonsMap.end()) return nullptr;
    // An index means something only within one story's list, so neither it nor the number read
    // through it is carried over to another story.
    if (storyId != _currentStoryId) {
        _currentIndex = -1;
        _relationValue = 0;
    }
    _currentStoryId = storyId;
    return story->second.get();
}

// The index must already lie within the list: both callers turn away an empty list and set the
// index before they come here.
QString DebugRelationsService::Read(const QStringList& names) {
    const QString& name = names[_currentIndex];
    _relationValue = ParseInt(_customVariableManager->GetVariableValue(name)).value_or(0);
    return name;
}
