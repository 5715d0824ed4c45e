// The cheat menu's managed UIs: every UI of the game by name, listed a while after the start so that those made on
// the way are there too, with buttons that show and hide the chosen one. Showing one hides the one shown before.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QStringList>

#include "core/Timer.h"
#include "screens/debug/cheat/CheatSection.h"

namespace novel {
class ManagedUI;
class UIManager;
}  // namespace novel

class CheatManagedUIs : public CheatSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(QStringList names READ Names NOTIFY changed)
    // -1 while none is chosen.
    Q_PROPERTY(int selected READ Selected NOTIFY changed)
public:
    static constexpr double kListDelaySeconds = 6;

    explicit CheatManagedUIs(const novel::UIManager& uis);

    void Initialize() override;

    QStringList Names() const;
    int Selected() const { return _selected; }

    Q_INVOKABLE void Select(int index);
    Q_INVOKABLE void ShowUI();
    Q_INVOKABLE void HideUI();

signals:
    void changed();

private:
    void FillList();

    const novel::UIManager& _uis;
    // A UI may be removed while it is listed.
    QList<QPointer<novel::ManagedUI>> _listed;
    QPointer<novel::ManagedUI> _selectedUI;
    QPointer<novel::ManagedUI> _previouslyShown;
    int _selected = -1;
    Timer _delay{TimeKind::Real};
};
