// The cheat menu's timers: the time left of every stored game timer, counted down each second while the menu is
// visible. A row counts down to its last second and stays there; one without time left shows none.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QVariantList>

#include "core/Timer.h"
#include "screens/debug/cheat/CheatSection.h"
#include "services/foundation/TimerExtensions.h"

class CheatTimers : public CheatSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    // Each {name, text}, in the order of the timers' numbers.
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY changed)
public:
    CheatTimers();

    void HandleMenuVisibilityChanged(bool visible) override;
    QVariantList Rows() const;
    // One second off every row that has more than one left.
    void UpdateTimers();

signals:
    void changed();

private:
    struct Row {
        TimerType type;
        std::chrono::seconds timeLeft{};
        QString text = "00:00:00";
    };

    QList<Row> _rows;
    // The menu counts while the game is paused too.
    Timer _ticks{TimeKind::Real};
};
