/*
 * Keeps one record of extras for each choice text, in a list that is searched from the front and
 * goes into the saved state as a whole.
 */
#include "services/choices/ChoicesWithCost.h"

#include "services/choices/ChoiceCommands.h"

namespace {

const QString kRecord = "ChoicesWithCost.GameState";

}  // namespace

ChoicesWithCost::ChoicesWithCost(novel::ScriptManager& scripts) {
    AddChoiceCommands(scripts.Commands());
}

// The type needs its leading `::` because this method hides its name inside the class.
void ChoicesWithCost::AddChoiceData(const ::AddChoiceData& data) {
    const auto found = std::ranges::find(_entries, data.ChoiceSummary, &SerializableDict::key);
    if (found == _entries.end()) {
        _entries.append({data.ChoiceSummary, data});
    } else {
        // Replacing in place keeps the order of first use.
        found->choiceData = data;
    }
}

AddChoiceData ChoicesWithCost::GetChoiceData(const QString& key) const {
    const auto found = std::ranges::find(_entries, key, &SerializableDict::key);
    return found == _entries.end() ? ::AddChoiceData() : found->choiceData;
}

void ChoicesWithCost::CapPrice(const QString& key, int mostAmount) {
    const auto found = std::ranges::find(_entries, key, &SerializableDict::key);
    // A cap of 10 turns a price of 12 into 10 and leaves one of 8 alone.
    if (found != _entries.end()) found->choiceData.CostAmount = std::min(found->choiceData.CostAmount, mostAmount);
}

void ChoicesWithCost::SaveServiceState(novel::StateMap& state) const {
    state.Set(kRecord, GameState{_entries});
}

Task<> ChoicesWithCost::LoadServiceStateAsync(novel::StateMap state) {
    const auto saved = state.Get<GameState>(kRecord);
    // A save without this record, or without a list in it, leaves the current entries standing.
    if (saved && saved->ChoiceData) _entries = *saved->ChoiceData;
    co_return;
}
