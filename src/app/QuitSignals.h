// Turns SIGTERM and SIGINT into an orderly quit. A second signal ends the process at once.
#pragma once

#include <QSocketNotifier>

#include "device/Lifecycle.h"

class QuitSignals {
public:
    explicit QuitSignals(device::Lifecycle& lifecycle);

private:
    QSocketNotifier _notifier;
};
