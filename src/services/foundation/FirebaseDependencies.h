// Whether the Firebase services may be used. Our clients need nothing installed, so the check passes as soon as the
// game runs; remote configuration and push messages wait for it.
#pragma once

#include "novel/Service.h"

class FirebaseDependencies : public novel::Service {
    Q_OBJECT
public:
    enum class DependencyStatus { Available = 0, Updating = 6 };

    FirebaseDependencies();

    DependencyStatus Status() const { return _status; }
    bool IsAvailable() const { return _status == DependencyStatus::Available; }
    // Looks once a second, for as long as it takes.
    Task<> WaitUntilAvailableAsync();

private:
    Task<> CheckAsync();

    DependencyStatus _status = DependencyStatus::Updating;
};
