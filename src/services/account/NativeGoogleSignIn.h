// Google's authorization on this device, one operation at a time. After a sign-out it refuses silent authorizations
// until an interactive one has succeeded.
#pragma once

#include "core/Flow.h"
#include "services/account/LocalAccounts.h"

class NativeGoogleSignIn : public QObject {
    Q_OBJECT
public:
    NativeGoogleSignIn(LocalAccounts& accounts, device::Preferences& preferences)
        : _accounts(accounts), _preferences(preferences) {}

    Task<LocalAccounts::Answer> SignIn(bool interactive);
    Task<cloud::Result<>> RevokeAccess();
    void SignOut();

private:
    LocalAccounts& _accounts;
    device::Preferences& _preferences;
    Flow _operation;
};
