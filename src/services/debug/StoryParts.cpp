/*
 * Keeps what a scan finds as parts, their choices and the choices' values, in the order found and
 * without duplicates. Add builds the three levels; the getters wrap the caller's indexes in place,
 * so the caller's position follows the list as it grows.
 */
#include "services/debug/StoryParts.h"

#include "services/debug/WrapIndex.h"

namespace {

// The list is not empty.
void BringInto(int& index, size_t count) {
    index = WrapIndex(index, qsizetype(count));
}

}  // namespace

void StoryParts::Add(const QString& partName, const QString& choiceName, const QString& choiceVariant) {
    auto part = std::ranges::find(_partChoices, partName, &Part::name);
    // insert gives an iterator to the new part, which the search for its choice needs next.
    if (part == _partChoices.end()) part = _partChoices.insert(part, {partName, {}});
    auto choice = std::ranges::find(part->choices, choiceName, &Choice::name);
    if (choice == part->choices.end()) {
        // A new choice starts with its first value, and a new part gets its choice in the same
        // call, so neither list is empty once Add returns.
        part->choices.push_back({choiceName, {choiceVariant}});
    } else if (!choice->values.contains(choiceVariant)) {
        choice->values << choiceVariant;
    }
}

QString StoryParts::GetPart(int& partIndex) const {
    if (_partChoices.empty()) return {};
    BringInto(partIndex, _partChoices.size());
    return _partChoices[partIndex].name;
}

// The indexes are wrapped from the outside in, since each one picks the list that bounds the next.
// The pointer leads into the vectors, so it must not be kept across a later Add, which may move
// them.
const StoryParts::Choice* StoryParts::GetChoice(int& partIndex, int& choiceIndex, int& variantIndex) const {
    if (_partChoices.empty()) return nullptr;
    BringInto(partIndex, _partChoices.size());
    const std::vector<Choice>& choices = _partChoices[partIndex].choices;
    BringInto(choiceIndex, choices.size());
    const Choice& choice = choices[choiceIndex];
    BringInto(variantIndex, choice.values.size());
    return &choice;
}
