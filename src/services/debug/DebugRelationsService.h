// Finds the variables that a story's scripts change with `@set` (its relationships, among others) for the debug
// console, and reads and writes the selected one as a whole number. A story's scripts are scanned once a run, in the
// background; what a scan finds shows up at the next step.
#pragma once

#include <map>
#include <memory>

#include "services/catalogue/Story.h"
#include "services/debug/DebugScriptScanner.h"

class DebugRelationsService : public DebugScriptScanner {
    Q_OBJECT
public:
    // Stands for the name when a story's scan has found nothing.
    static constexpr auto NoRelations = "NO RELATIONS FOR STORY!";

    using DebugScriptScanner::DebugScriptScanner;

    // Starts the story's scan unless it has been scanned.
    void InitRelationsStory(const Story& story);

    // Each selects the story and gives the name it moved to: empty text for a story that was never scanned. Moving to
    // another story starts before its first name.
    QString GetRelationPrev(int storyId);
    QString GetRelationNext(int storyId, bool bGetFirst);

    // Writes the selected variable; nothing while none is selected.
    void SetCurrentRelationValue(int value);
    // The selected variable's value when it was selected or written; 0 for one that holds no whole number.
    int CurrentRelationValue() const { return _relationValue; }

    // The variable that an assignment changes, or nothing for one that is left out: it sets a look or a choice, it
    // assigns nothing, or its name ends in a digit.
    static std::optional<QString> AssignedName(const QString& statement);

private:
    // Null for a story that was never scanned.
    const QStringList* Select(int storyId);
    QString Read(const QStringList& names);

    std::map<int, std::shared_ptr<QStringList>> _storyRelationPersonsMap;
    int _currentStoryId = -1;
    int _currentIndex = -1;
    int _relationValue = 0;
};
