// Finds the choice variables of a story for the debug console, and reads and writes them. A story's scripts are
// scanned once a run, in the background, for every choice that sets a variable; what a scan finds shows up at the next
// step through the lists. The steps move a position through a list and wrap; the first step after a story is chosen
// shows the second part found.
//
// The value shown ("Set choice") is the selected variable's value after a step through the choices, and the
// recorded value after a step through the values; a step through the parts sets it to "0".
#pragma once

#include <map>
#include <memory>

#include "services/catalogue/Story.h"
#include "services/debug/DebugScriptScanner.h"
#include "services/debug/StoryParts.h"

class DebugChoicesService : public DebugScriptScanner {
    Q_OBJECT
public:
    using DebugScriptScanner::DebugScriptScanner;

    // Selects the story and its first part, and starts its scan unless it has been scanned.
    void InitPartsStory(const Story& story);

    // Each gives the name it moved to, or empty text while no story is selected or nothing is found.
    QString GetPartPrev() { return StepPart(-1); }
    QString GetPartNext() { return StepPart(+1); }
    QString GetChoicePrev() { return StepChoice(-1); }
    QString GetChoiceNext() { return StepChoice(+1); }
    QString GetChoicePrevVariant() { return StepVariant(-1); }
    QString GetChoiceNextVariant() { return StepVariant(+1); }

    // Writes the value, without its double quotes, into the selected choice variable.
    void SetCurrentChoiceValue(QString value);
    // Empties the selected choice variable and the shown value.
    void ResetCurrentChoiceValue();
    const QString& CurrentChoiceValue() const { return _choiceValue; }

private:
    QString StepPart(int by);
    QString StepChoice(int by);
    QString StepVariant(int by);
    // The selected choice, without moving; null when there is none.
    const StoryParts::Choice* SelectedChoice();
    QString ValueOf(const QString& variable) const;

    std::map<int, std::shared_ptr<StoryParts>> _storyChoicesMap;
    int _currentStoryId = -1;
    int _currentPartIndex = -1;
    int _currentChoiceIndex = -1;
    int _currentChoiceVariantIndex = -1;
    QString _choiceValue = "0";
};
