#include "services/account/LocalAccounts.h"

namespace {

QString TokenName(LocalAccounts::Provider provider) {
    return provider == LocalAccounts::Provider::Google ? "GoogleAccessToken" : "FacebookAccessToken";
}

cloud::Error Cancellation() {
    return {.code = LocalAccounts::kCancelled, .name = "Cancelled", .message = "The sign-in was cancelled."};
}

}  // namespace

Task<LocalAccounts::Answer> LocalAccounts::SignInAsync(Provider provider) {
    Cancel();
    _answer = CompletionSource<Answer>();
    _askingFor = provider;
    const Task<Answer> answer = _answer.GetTask();
    emit OnAskingChanged();
    return answer;
}

Task<cloud::Result<>> LocalAccounts::RevokeAsync(Provider provider) {
    const auto revoked = co_await _client.Revoke(AccessToken(provider));
    if (revoked) Forget(provider);
    co_return revoked;
}

void LocalAccounts::Forget(Provider provider) {
    _secrets.Set(TokenName(provider), {});
}

QString LocalAccounts::AccessToken(Provider provider) const {
    return _secrets.Get(TokenName(provider));
}

Task<LocalAccounts::Answer> LocalAccounts::SubmitAsync(QString name, QString password) {
    if (!_askingFor) co_return Cancellation();
    const Task<Answer> asked = _answer.GetTask();
    const Answer answer = co_await _client.SignIn(*_askingFor, name, password);
    if (asked.IsDone()) co_return Cancellation();

    if (answer) {
        _secrets.Set(TokenName(*_askingFor), answer->accessToken);
        Finish(answer);
    }
    co_return answer;
}

void LocalAccounts::Cancel() {
    if (_askingFor) Finish(Cancellation());
}

void LocalAccounts::Finish(const Answer& answer) {
    const CompletionSource<Answer> asked = _answer;
    _askingFor.reset();
    emit OnAskingChanged();
    asked.SetResult(answer);
}
