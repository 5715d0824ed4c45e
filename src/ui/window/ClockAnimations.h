// Runs QML's animations and timers on the Clock's real time, at its target frame rate. While nothing is animated
// it asks for no frames.
#pragma once

#include <QAnimationDriver>

#include "core/Cancellation.h"

namespace ui {

class ClockAnimations : public QAnimationDriver {
    Q_OBJECT
public:
    ClockAnimations();
    ~ClockAnimations() override;

    qint64 elapsed() const override;

protected:
    void start() override;
    void stop() override;

private:
    Task<> Tick(CancellationToken running);

    double _startedAt = 0;
    CancellationSource _running;
};

}  // namespace ui
