#include "app/QuitSignals.h"

#include <sys/eventfd.h>
#include <csignal>

namespace {

// A handler may do next to nothing, so it only wakes the event loop.
int wakeUp = -1;

void HandleSignal(int /*number*/) {
    eventfd_write(wakeUp, 1);
}

}  // namespace

QuitSignals::QuitSignals(device::Lifecycle& lifecycle) : _notifier(eventfd(0, EFD_CLOEXEC), QSocketNotifier::Read) {
    wakeUp = int(_notifier.socket());
    QObject::connect(&_notifier, &QSocketNotifier::activated, &lifecycle, [this, &lifecycle] {
        _notifier.setEnabled(false);
        lifecycle.Quit();
    });

    struct sigaction action{};
    action.sa_handler = HandleSignal;
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}
