// The cheat menu's A/B tests: every configured test with its keys, values and state, a flip of its variant between
// "v1" and "v2", and a switch that keeps the remote value from overwriting it at the next start of a debug build.
// Both are saved with the global state at once.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QStringList>

#include "screens/debug/cheat/CheatSection.h"

class AbTestsService;
class ICustomSaves;
struct AbTestsConfiguration;
struct AbTestValue;
namespace novel {
class VariableManager;
}

class CheatAbTests : public CheatSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    // The remote keys of the tests, in the configuration's order.
    Q_PROPERTY(QStringList tests READ Tests NOTIFY changed)
    // -1 while no test is shown, as when there are none.
    Q_PROPERTY(int selected READ Selected NOTIFY changed)
    Q_PROPERTY(QString remoteVariableId READ RemoteVariableId NOTIFY changed)
    Q_PROPERTY(QString globalVariableId READ GlobalVariableId NOTIFY changed)
    Q_PROPERTY(QString currentValue READ CurrentValue NOTIFY changed)
    Q_PROPERTY(QString defaultValue READ DefaultValue NOTIFY changed)
    Q_PROPERTY(QString isActive READ IsActive NOTIFY changed)
    Q_PROPERTY(bool doNotOverwrite READ DoNotOverwrite NOTIFY changed)
public:
    CheatAbTests(const AbTestsConfiguration& configuration, const AbTestsService& service,
                 novel::VariableManager& variables, ICustomSaves& saves);

    void Initialize() override;
    void HandleMenuVisibilityChanged(bool visible) override;

    QStringList Tests() const;
    int Selected() const { return _selected; }
    QString RemoteVariableId() const;
    QString GlobalVariableId() const;
    QString CurrentValue() const;
    QString DefaultValue() const;
    QString IsActive() const;
    bool DoNotOverwrite() const;

    // An index out of range shows none.
    Q_INVOKABLE void Select(int index);
    // "v1" becomes "v2"; anything else, nothing included, becomes "v1".
    Q_INVOKABLE void ChangeAbValue();
    Q_INVOKABLE void SetDoNotOverwrite(bool protect);

signals:
    void changed();
    // After each flip, for the view to light the new value up.
    void flipped();

private:
    const AbTestValue* Shown() const;
    void SaveLocally();

    const AbTestsConfiguration& _configuration;
    const AbTestsService& _service;
    novel::VariableManager& _variables;
    ICustomSaves& _saves;
    int _selected = -1;
};
