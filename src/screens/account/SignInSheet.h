// The sheet that a phone shows when a game asks for a Google or Facebook account, made of the local accounts: the
// player chooses an account of this device or adds one, consents at its first use, or cancels. What fails is shown
// and ends the sign-in when the sheet is closed; a wrong password may be typed again. An overlay.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QVariantList>

#include "core/Flow.h"
#include "services/account/LocalAccounts.h"

class SignInSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ IsOpen NOTIFY changed)
    Q_PROPERTY(bool busy READ IsBusy NOTIFY changed)
    // "Google" or "Facebook".
    Q_PROPERTY(QString provider MEMBER _provider NOTIFY changed)
    Q_PROPERTY(Page page MEMBER _page NOTIFY changed)
    // Each with a "name" and the "initial" that its badge shows.
    Q_PROPERTY(QVariantList accounts READ AccountList NOTIFY changed)
    // The account being consented to, or whose password is asked for.
    Q_PROPERTY(QString chosenName READ ChosenName NOTIFY changed)
    Q_PROPERTY(QString chosenInitial READ ChosenInitial NOTIFY changed)
    Q_PROPERTY(QString problemTerm MEMBER _problemTerm NOTIFY changed)
public:
    enum class Page { Choose, Add, Password, Consent, Failed };
    Q_ENUM(Page)

    explicit SignInSheet(LocalAccounts& accounts);

    bool IsOpen() const { return _accounts.AskingFor().has_value(); }
    bool IsBusy() const { return _working.IsRunning(); }

    Q_INVOKABLE void Choose(int index);
    Q_INVOKABLE void AddAnother() { ShowPage(Page::Add); }
    // The main button of each page: adds the account, types its password again, consents, or closes after a failure.
    // The name counts on the page that adds an account only.
    Q_INVOKABLE void Confirm(const QString& name, const QString& password);
    // From a page of its own back to the list, or out when there is none.
    Q_INVOKABLE void Back();
    // The back key, a tap beside the sheet and its cancel buttons. After a failure it closes with that failure.
    Q_INVOKABLE void Cancel();

signals:
    void changed();

private:
    void Open();
    void ShowPage(Page page);
    void Choose(const LocalAccounts::Account& account);
    void Proceed();
    QVariantList AccountList() const;
    QString ChosenName() const { return _chosen.name; }
    QString ChosenInitial() const;
    Task<> AddAsync(QString name, QString password);
    Task<> AuthorizeAsync(QString userId);
    void Refuse(const cloud::Error& error);

    LocalAccounts& _accounts;
    Flow _working{[this] { emit changed(); }};
    QString _provider;
    Page _page = Page::Choose;
    QList<LocalAccounts::Account> _list;
    LocalAccounts::Account _chosen;
    QString _problemTerm;
    cloud::Error _failure;
};
