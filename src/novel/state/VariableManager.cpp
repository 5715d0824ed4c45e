/*
 * Keeps the story's variables as a shared read-only base plus a small map of later changes, and
 * the global ones as one plain map. Reads look in the changes before the base, so a newer value
 * hides the older one, and writes go to the changes until these outgrow a limit and are merged
 * into a fresh base. A snapshot shares the base by pointer and copies just the changes, and its
 * JSON is one merged map. Resetting and loading both fill in predefined values for names that have
 * none.
 */
#include "novel/state/VariableManager.h"

namespace novel {
namespace {

const QString kLocalRecord = "Variables.GameState";
const QString kGlobalRecord = "Variables.GlobalState";

// The story's variables as a snapshot holds them. A slot holds them as one map.
struct LocalVariables {
    // Null in a default-constructed value, which is what loading a state without the record gives.
    std::shared_ptr<const Variables> base;
    Variables changes;

    Variables Merged() const {
        Variables all = base ? *base : Variables();
        // Inserting a map replaces the values of equal keys, so a change wins over the base.
        all.insert(changes);
        return all;
    }
};

std::optional<QString> Find(const Variables& variables, const QString& name) {
    const auto found = variables.find(name);
    return found == variables.end() ? std::nullopt : std::optional(*found);
}

}  // namespace
}  // namespace novel

template <>
struct JsonCodec<novel::LocalVariables> {
    static void Read(const JsonIn& in, novel::LocalVariables& variables) {
        novel::Variables all;
        ReadJson(in, all);
        // Everything parsed becomes the base, with no changes beside it.
        variables = {std::make_shared<const novel::Variables>(std::move(all)), {}};
    }
    // As the one map would be written: by name, a changed value in place of the base's.
    static void Write(JsonOut out, const novel::LocalVariables& variables) {
        const novel::Variables none;
        const novel::Variables& base = variables.base ? *variables.base : none;
        const novel::Variables& changes = variables.changes;
        out.SetObject();
        auto fromBase = base.begin();
        // Walks two sorted maps in one pass. With a=1, c=3 in the base and b=2, c=4 in the changes
        // it writes a=1, b=2, c=4, stepping over the base's c. The last round, with the changes at
        // their end, writes what is left of the base.
        for (auto changed = changes.begin();; ++changed) {
            for (; fromBase != base.end() && (changed == changes.end() || fromBase.key() < changed.key()); ++fromBase) {
                WriteJson(out.AddMember(fromBase.key().toStdString()), fromBase.value());
            }
            if (changed == changes.end()) break;
            if (fromBase != base.end() && fromBase.key() == changed.key()) ++fromBase;
            WriteJson(out.AddMember(changed.key().toStdString()), changed.value());
        }
    }
};

namespace novel {

// WithPredefined reads _configuration, so that member must stay declared before _global.
VariableManager::VariableManager(const VariablesConfiguration& configuration)
    : _configuration(configuration), _global(WithPredefined({}, true)) {
    SetLocal(nullptr);
}

std::optional<Variables> VariableManager::GlobalVariablesOf(const StateMap& globalState) {
    return globalState.Get<Variables>(kGlobalRecord);
}

std::optional<QString> VariableManager::FindVariable(const QString& name) const {
    if (IsGlobal(name)) return Find(_global, name);
    if (auto changed = Find(_localChanges, name)) return changed;
    return Find(*_localBase, name);
}

void VariableManager::SetVariableValue(const QString& name, const QString& value) {
    const VariableUpdate update{name, value, FindVariable(name)};
    // An absent variable equals no text, so a first write of an empty string still goes through.
    if (update.initialValue == value) return;
    if (IsGlobal(name)) {
        _global.insert(name, value);
    } else {
        // The limit grows with the base: with 80 variables there it is 32 + 80 / 8 = 42, and the
        // 43rd change causes a merge. The merge builds a new map, so snapshots that hold the old
        // base are unaffected.
        _localChanges.insert(name, value);
        // Each snapshot copies the changes once, so they are kept few beside the base.
        if (_localChanges.size() > 32 + _localBase->size() / 8)
            SetLocal(std::make_shared<const Variables>(LocalVariables{_localBase, _localChanges}.Merged()));
    }
    emit OnVariableUpdated(update);
}

void VariableManager::ResetService() {
    SetLocal(nullptr);
}

void VariableManager::SaveServiceState(StateMap& state) const {
    state.Set(kLocalRecord, LocalVariables{_localBase, _localChanges});
}

Task<> VariableManager::LoadServiceStateAsync(StateMap state) {
    // Without the record this has the same effect as a reset.
    auto loaded = state.Get<LocalVariables>(kLocalRecord).value_or(LocalVariables());
    SetLocal(std::move(loaded.base), std::move(loaded.changes));
    co_return;
}

void VariableManager::SaveGlobalState(StateMap& state) const {
    state.Set(kGlobalRecord, _global);
}

void VariableManager::LoadGlobalState(const StateMap& state) {
    // Replaces the whole map: a global variable that the save lacks returns to its predefined
    // value or is gone.
    _global = WithPredefined(GlobalVariablesOf(state).value_or(Variables()), true);
}

void VariableManager::SetLocal(std::shared_ptr<const Variables> base, Variables changes) {
    // The base is never null after this, and the other methods dereference it without a check.
    _localBase = base ? std::move(base) : std::make_shared<const Variables>();
    // Predefined values go into the changes, because the base is const and may be shared with
    // snapshots.
    for (const auto& [name, value] : _configuration.predefined.asKeyValueRange()) {
        if (!IsGlobal(name) && !_localBase->contains(name) && !changes.contains(name)) changes.insert(name, value);
    }
    _localChanges = std::move(changes);
}

Variables VariableManager::WithPredefined(Variables variables, bool global) const {
    for (const auto& [name, value] : _configuration.predefined.asKeyValueRange()) {
        if (IsGlobal(name) == global && !variables.contains(name)) variables.insert(name, value);
    }
    return variables;
}

}  // namespace novel
