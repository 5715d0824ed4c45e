#include "screens/account/SignInSheet.h"

namespace {
constexpr int kHttpUnauthorized = 401;
}

SignInSheet::SignInSheet(LocalAccounts& accounts) : _accounts(accounts) {
    connect(&accounts, &LocalAccounts::OnAskingChanged, this, [this] {
        if (const auto provider = _accounts.AskingFor()) {
            _provider = provider == LocalAccounts::Provider::Google ? "Google" : "Facebook";
            _problemTerm.clear();
        }
        emit changed();
    });
}

Task<> SignInSheet::SubmitAsync(QString name, QString password) {
    if (name.isEmpty() || password.isEmpty() || IsBusy()) co_return;
    _problemTerm.clear();
    const auto submitting = _submitting.Enter();
    const auto answer = co_await _accounts.SubmitAsync(name, password);
    if (answer || answer.GetError().code == LocalAccounts::kCancelled) co_return;
    _problemTerm = answer.GetError().httpStatus == kHttpUnauthorized ? "Account/wrong_password" : "Account/failed";
}
