#include "ui/window/ClockAnimations.h"

#include <QVariantAnimation>

#include "core/Clock.h"

namespace ui {

ClockAnimations::ClockAnimations() {
    install();
    if (!Clock::Current().IsStepped()) return;

    // When only pauses and timers are left, Qt stops the driver and waits on the system's clock. An endless animation
    // that changes nothing keeps them on ours.
    auto* endless = new QVariantAnimation(this);
    endless->setLoopCount(-1);
    endless->start();
}

ClockAnimations::~ClockAnimations() {
    qDeleteAll(QObjectList(children()));
    uninstall();
    _running.Cancel();
}

qint64 ClockAnimations::elapsed() const {
    return qRound64((Clock::Current().RealTime() - _startedAt) * 1000);
}

void ClockAnimations::start() {
    _startedAt = Clock::Current().RealTime();
    QAnimationDriver::start();
    Tick(_running.Renew());
}

void ClockAnimations::stop() {
    _running.Cancel();
    QAnimationDriver::stop();
}

Task<> ClockAnimations::Tick(CancellationToken running) {
    while (!running.IsCancelled()) {
        co_await NextFrame(running);
        advance();
    }
}

}  // namespace ui
