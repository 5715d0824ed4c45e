#include "novel/state/VariableManager.h"

namespace novel {
namespace {

const QString kLocalRecord = "Variables.GameState";
const QString kGlobalRecord = "Variables.GlobalState";

}  // namespace

VariableManager::VariableManager(const VariablesConfiguration& configuration)
    : _configuration(configuration), _local(WithPredefined({}, false)), _global(WithPredefined({}, true)) {}

std::optional<Variables> VariableManager::GlobalVariablesOf(const StateMap& globalState) {
    return globalState.Get<Variables>(kGlobalRecord);
}

std::optional<QString> VariableManager::FindVariable(const QString& name) const {
    const Variables& holder = HolderOf(name);
    const auto found = holder.find(name);
    return found == holder.end() ? std::nullopt : std::optional(*found);
}

void VariableManager::SetVariableValue(const QString& name, const QString& value) {
    const VariableUpdate update{name, value, FindVariable(name)};
    if (update.initialValue == value) return;
    (IsGlobal(name) ? _global : _local).insert(name, value);
    emit OnVariableUpdated(update);
}

void VariableManager::ResetService() {
    _local = WithPredefined({}, false);
}

void VariableManager::SaveServiceState(StateMap& state) const {
    state.Set(kLocalRecord, _local);
}

Task<> VariableManager::LoadServiceStateAsync(StateMap state) {
    _local = WithPredefined(state.Get<Variables>(kLocalRecord).value_or(Variables()), false);
    co_return;
}

void VariableManager::SaveGlobalState(StateMap& state) const {
    state.Set(kGlobalRecord, _global);
}

void VariableManager::LoadGlobalState(const StateMap& state) {
    _global = WithPredefined(GlobalVariablesOf(state).value_or(Variables()), true);
}

Variables VariableManager::WithPredefined(Variables variables, bool global) const {
    for (const auto& [name, value] : _configuration.predefined.asKeyValueRange()) {
        if (IsGlobal(name) == global && !variables.contains(name)) variables.insert(name, value);
    }
    return variables;
}

}  // namespace novel
