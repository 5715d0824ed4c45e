/*
 * The status becomes available at the end of the frame in which the service is built; waiting
 * callers poll for it.
 */
#include "services/foundation/FirebaseDependencies.h"

#include "core/Clock.h"

FirebaseDependencies::FirebaseDependencies() {
    CheckAsync();
}

Task<> FirebaseDependencies::CheckAsync() {
    co_await EndOfFrame();
    _status = DependencyStatus::Available;
}

Task<> FirebaseDependencies::WaitUntilAvailableAsync() {
    while (!IsAvailable()) co_await Delay(1);
}
