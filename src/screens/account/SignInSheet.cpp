/*
 * Leads the player through the sheet's pages while the local accounts are asking for an account.
 * The accounts decide whether the sheet is open; the sheet answers them by authorizing, failing or
 * cancelling. Adding and authorizing share one flow, so a second press while either runs does
 * nothing. After each wait the code checks that the sheet is still open before it moves on.
 */
#include "screens/account/SignInSheet.h"

namespace {

constexpr int kHttpUnauthorized = 401;
constexpr int kHttpTooManyRequests = 429;

QString InitialOf(const QString& name) {
    if (name.isEmpty()) return "?";
    // A character outside the basic plane takes two units, and half of it would be no valid text:
    // an emoji keeps both, while "ann" gives "A".
    return name.left(name.at(0).isHighSurrogate() ? 2 : 1).toUpper();
}

}  // namespace

SignInSheet::SignInSheet(LocalAccounts& accounts) : _accounts(accounts) {
    connect(&accounts, &LocalAccounts::OnAskingChanged, this, [this] {
        // A new request starts afresh from the first page. When the asking ends the page stays as
        // it is, and the signal alone makes the view read IsOpen again.
        if (IsOpen()) Open();
        emit changed();
    });
}

void SignInSheet::Open() {
    _provider = _accounts.AskingFor() == LocalAccounts::Provider::Google ? "Google" : "Facebook";
    _list = _accounts.Accounts();
    _chosen = {};
    ShowPage(_list.isEmpty() ? Page::Add : Page::Choose);
}

void SignInSheet::ShowPage(Page page) {
    _page = page;
    _problemTerm.clear();
    emit changed();
}

QVariantList SignInSheet::AccountList() const {
    QVariantList list;
    for (const LocalAccounts::Account& account : _list) {
        list << QVariantMap{{"name", account.name}, {"initial", InitialOf(account.name)}};
    }
    return list;
}

void SignInSheet::Choose(int index) {
    if (!IsBusy() && index >= 0 && index < _list.size()) Choose(_list[index]);
}

void SignInSheet::Choose(const LocalAccounts::Account& account) {
    _chosen = account;
    Proceed();
}

// Consent comes first: the account's password, should the network ask for it again, after it.
void SignInSheet::Proceed() {
    if (_chosen.consented) {
        AuthorizeAsync(_chosen.userId);
    } else {
        ShowPage(Page::Consent);
    }
}

QString SignInSheet::ChosenInitial() const {
    return InitialOf(_chosen.name);
}

void SignInSheet::Confirm(const QString& name, const QString& password) {
    switch (_page) {
        case Page::Add: AddAsync(name.trimmed(), password); break;
        case Page::Password: AddAsync(_chosen.name, password); break;
        case Page::Consent:
            // Marks the sheet's own copy of the account. The mark outlasts a detour to the
            // password page, so Proceed goes straight to authorizing after it.
            _chosen.consented = true;
            Proceed();
            break;
        case Page::Failed: Cancel(); break;
        case Page::Choose: break;
    }
}

void SignInSheet::Back() {
    // Add, Password and Consent lead back to the list when it has accounts. The list itself, a
    // failure or an empty list leads out of the sheet.
    if (_page != Page::Choose && _page != Page::Failed && !_list.isEmpty()) return ShowPage(Page::Choose);
    Cancel();
}

void SignInSheet::Cancel() {
    // The stored error is passed on, so the failure that the player saw is the one that ends the
    // request.
    if (_page == Page::Failed) return _accounts.Fail(_failure);
    _accounts.Cancel();
}

Task<> SignInSheet::AddAsync(QString name, QString password) {
    if (name.isEmpty() || password.isEmpty()) co_return;
    auto working = _working.TryEnter();
    if (!working) co_return;
    _problemTerm.clear();
    const auto added = co_await _accounts.AddAsync(name, password);
    // AuthorizeAsync enters the same flow and would return at once, without signing in, if this
    // entry were still held.
    working.reset();  // what follows may go on to sign in
    if (!IsOpen()) co_return;
    if (!added) co_return Refuse(added.GetError());

    _list = _accounts.Accounts();
    // The password of a chosen account was asked for after its consent.
    if (_page == Page::Password) co_return Proceed();
    // The new account is found by the id that adding returned, and its own consent mark decides
    // the next page.
    const auto account = std::ranges::find(_list, added.Value(), &LocalAccounts::Account::userId);
    if (account != _list.end()) Choose(*account);
}

Task<> SignInSheet::AuthorizeAsync(QString userId) {
    const auto working = _working.TryEnter();
    if (!working) co_return;
    const auto answer = co_await _accounts.AuthorizeAsync(userId);
    if (answer || !IsOpen()) co_return;
    // The provider has ended the account's access since it was added here.
    if (answer.GetError().httpStatus == kHttpUnauthorized) co_return ShowPage(Page::Password);
    Refuse(answer.GetError());
}

void SignInSheet::Refuse(const cloud::Error& error) {
    if (error.code == LocalAccounts::kCancelled) return;
    // These two leave the player on the current page to try again: 401 names a wrong password, 429
    // too many tries. Another status, such as 500, is kept for Cancel and opens the failure page.
    if (error.httpStatus == kHttpUnauthorized || error.httpStatus == kHttpTooManyRequests) {
        _problemTerm = error.httpStatus == kHttpUnauthorized ? "Account/wrong_password" : "Account/too_many_tries";
        emit changed();
        return;
    }
    _failure = error;
    ShowPage(Page::Failed);
}
