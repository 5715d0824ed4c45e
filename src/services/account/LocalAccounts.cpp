/*
 * Implements a sign-in as an open question: SignInAsync records the provider and returns a task,
 * and the sheet answers through AuthorizeAsync, Cancel or Fail, which all end in Finish. One
 * question is open at a time. AddAsync puts an account on the device but leaves the question open.
 * For each provider the secret store holds a JSON list of accounts and, under another name, the
 * token of the current sign-in.
 */
#include "services/account/LocalAccounts.h"

#include <nlohmann/json.hpp>

namespace {

QString NameOf(LocalAccounts::Provider provider) {
    return provider == LocalAccounts::Provider::Google ? "Google" : "Facebook";
}

QString TokenName(LocalAccounts::Provider provider) {
    return NameOf(provider) + "AccessToken";
}

QString AccountsName(LocalAccounts::Provider provider) {
    return NameOf(provider) + "Accounts";
}

cloud::Error Cancellation() {
    return {.code = LocalAccounts::kCancelled, .name = "Cancelled", .message = "The sign-in was cancelled."};
}

cloud::Error ServiceFailure() {
    return {.code = LocalAccounts::kServiceFailed,
            .name = "NetworkError",
            .message = "The device's sign-in service could not be reached."};
}

}  // namespace

Task<LocalAccounts::Answer> LocalAccounts::SignInAsync(Provider provider) {
    // Ends a question that is still open with a cancellation; replacing its source without that
    // would leave its caller waiting for good.
    Cancel();
    _answer = CompletionSource<Answer>();
    _askingFor = provider;
    // Taken before the signal, so the caller gets the task of this question even if a listener
    // ends it or opens another at once.
    const Task<Answer> answer = _answer.GetTask();
    emit OnAskingChanged();
    return answer;
}

Task<cloud::Result<>> LocalAccounts::RevokeAsync(Provider provider) {
    const QString token = AccessToken(provider);
    const auto revoked = co_await _client.Revoke(token);
    if (!revoked) co_return revoked;
    Forget(provider);
    QList<Account> accounts = AccountsOf(provider);
    for (Account& account : accounts) {
        // AuthorizeAsync writes the same token to the account and to the sign-in, which is how the
        // entry is found here.
        if (account.token == token) account.consented = false;
    }
    Keep(provider, accounts);
    co_return revoked;
}

void LocalAccounts::Forget(Provider provider) {
    _secrets.Set(TokenName(provider), {});
}

QString LocalAccounts::AccessToken(Provider provider) const {
    return _secrets.Get(TokenName(provider));
}

QList<LocalAccounts::Account> LocalAccounts::Accounts() const {
    return _askingFor ? AccountsOf(*_askingFor) : QList<Account>();
}

// A list that cannot be read is as good as none: the player adds the account again.
QList<LocalAccounts::Account> LocalAccounts::AccountsOf(Provider provider) const {
    const QString stored = _secrets.Get(AccountsName(provider));
    if (stored.isEmpty()) return {};
    try {
        return FromJsonText<QList<Account>>(stored.toUtf8(), AccountsName(provider));
    } catch (const JsonError& error) {
        Log::Warning(error.Message());
        return {};
    }
}

void LocalAccounts::Keep(Provider provider, const QList<Account>& accounts) {
    _secrets.Set(AccountsName(provider), QString::fromUtf8(ToJsonText(accounts)));
}

void LocalAccounts::KeepFirst(Provider provider, QList<Account> accounts, Account first) {
    // Removing before prepending keeps one entry for each user id: with A, B in the list, a new B
    // gives B, A.
    accounts.removeIf([&](const Account& account) { return account.userId == first.userId; });
    accounts.prepend(std::move(first));
    Keep(provider, accounts);
}

Task<cloud::Result<QString>> LocalAccounts::AddAsync(QString name, QString password) {
    if (!_askingFor) co_return Cancellation();
    // Comes after the check for an open question, so that a call without one does not use up the
    // failure that FailNext has set.
    if (TakeFailure()) co_return ServiceFailure();
    const Provider provider = *_askingFor;
    // Remembers which question this call belongs to. It may be cancelled or replaced during the
    // request, and `_askingFor` could then be set again for the next one; the task tells them
    // apart.
    const Task<Answer> asked = _answer.GetTask();
    const Answer answer = co_await _client.SignIn(provider, name, password);
    if (asked.IsDone()) co_return Cancellation();
    if (!answer) co_return answer.GetError();

    QList<Account> accounts = AccountsOf(provider);
    const auto known = std::ranges::find(accounts, answer->userId, &Account::userId);
    // Adding a known account again renews its token but keeps its consent. This is read before the
    // list is moved away below.
    const bool consented = known != accounts.end() && known->consented;
    KeepFirst(provider, std::move(accounts), {answer->userId, answer->displayName, answer->accessToken, consented});
    co_return answer->userId;
}

Task<LocalAccounts::Answer> LocalAccounts::AuthorizeAsync(QString userId) {
    if (!_askingFor) co_return Cancellation();
    if (TakeFailure()) co_return ServiceFailure();
    const Provider provider = *_askingFor;
    const Task<Answer> asked = _answer.GetTask();
    // Stays alive across the request because `chosen` points into it. The list is read anew
    // afterwards, so that changes made meanwhile are not overwritten.
    const QList<Account> before = AccountsOf(provider);
    const auto chosen = std::ranges::find(before, userId, &Account::userId);
    if (chosen == before.end()) co_return cloud::Error{.message = "No such account is on this device."};

    const Answer answer = co_await _client.Refresh(chosen->token);
    if (asked.IsDone()) co_return Cancellation();
    // The question is not finished on a failure, so the player can choose another account or try
    // again.
    if (!answer) co_return answer;

    KeepFirst(provider, AccountsOf(provider), {userId, answer->displayName, answer->accessToken, true});
    // Stored before Finish, since the waiting caller may ask for the access token as soon as it
    // resumes.
    _secrets.Set(TokenName(provider), answer->accessToken);
    Finish(answer);
    co_return answer;
}

void LocalAccounts::Cancel() {
    if (_askingFor) Finish(Cancellation());
}

void LocalAccounts::Fail(const cloud::Error& error) {
    if (_askingFor) Finish(error);
}

bool LocalAccounts::TakeFailure() {
    return std::exchange(_failNext, false);
}

void LocalAccounts::Finish(const Answer& answer) {
    // A listener of the signal may open a new question, which replaces `_answer`; the copy makes
    // sure that the result reaches the old one.
    const CompletionSource<Answer> asked = _answer;
    _askingFor.reset();
    emit OnAskingChanged();
    asked.SetResult(answer);
}
