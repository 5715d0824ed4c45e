#include "services/foundation/FirebaseDependencies.h"

#include "core/Clock.h"

FirebaseDependencies::FirebaseDependencies() {
    CheckAsync();
}

Task<> FirebaseDependencies::CheckAsync() {
    co_await EndOfFrame();
    _status = DependencyStatus::Available;
}
