// The variables of stories and of the game. Values are texts, and an absent variable differs from an empty one.
//
// Names that start with "G_" are global: they belong to the global save, and no reset, slot load or rollback touches
// them. All others belong to the running story. Loading raises no update events.
#pragma once

#include <QMap>

#include "novel/Service.h"

namespace novel {

using Variables = QMap<QString, QString>;

struct VariablesConfiguration {
    static constexpr auto kName = "VariablesConfiguration";
    // The values that variables have until they are first written.
    Variables predefined;
    JSON_MEMBERS(predefined)
};

struct VariableUpdate {
    QString name;
    QString value;
    std::optional<QString> initialValue;
};

class VariableManager : public Service {
    Q_OBJECT
public:
    explicit VariableManager(const VariablesConfiguration& configuration);

    static bool IsGlobal(QStringView name) { return name.startsWith(u"G_"); }
    // The global variables of a global save that is not applied; nothing when it has no record of them.
    static std::optional<Variables> GlobalVariablesOf(const StateMap& globalState);

    bool VariableExists(const QString& name) const { return FindVariable(name).has_value(); }
    std::optional<QString> FindVariable(const QString& name) const;
    // Empty for an absent variable.
    QString GetVariableValue(const QString& name) const { return FindVariable(name).value_or(QString()); }
    void SetVariableValue(const QString& name, const QString& value);

    void ResetService() override;
    void SaveServiceState(StateMap& state) const override;
    Task<> LoadServiceStateAsync(StateMap state) override;
    void SaveGlobalState(StateMap& state) const override;
    void LoadGlobalState(const StateMap& state) override;

signals:
    // Raised inside the write, and only when the value changes.
    void OnVariableUpdated(const novel::VariableUpdate& update);

private:
    Variables WithPredefined(Variables variables, bool global) const;
    // Adds the predefined values of the variables that neither holds.
    void SetLocal(std::shared_ptr<const Variables> base, Variables changes = {});

    const VariablesConfiguration& _configuration;
    // A snapshot is taken at every stop of the story, and shares the story's variables. So that a write after it does
    // not copy them all, they are a base that is never written plus the few written since; the base takes those in
    // once they grow many.
    std::shared_ptr<const Variables> _localBase;
    Variables _localChanges;
    Variables _global;
};

}  // namespace novel
