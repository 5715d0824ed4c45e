// The sheet on which the player names a local account, in place of a phone's account picker. An overlay.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Flow.h"
#include "services/account/LocalAccounts.h"

class SignInSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ IsOpen NOTIFY changed)
    Q_PROPERTY(bool busy READ IsBusy NOTIFY changed)
    Q_PROPERTY(QString provider MEMBER _provider NOTIFY changed)
    Q_PROPERTY(QString problemTerm MEMBER _problemTerm NOTIFY changed)
public:
    explicit SignInSheet(LocalAccounts& accounts);

    bool IsOpen() const { return _accounts.AskingFor().has_value(); }
    bool IsBusy() const { return _submitting.IsRunning(); }
    Q_INVOKABLE void Submit(const QString& name, const QString& password) { SubmitAsync(name.trimmed(), password); }
    Q_INVOKABLE void Cancel() { _accounts.Cancel(); }

signals:
    void changed();

private:
    Task<> SubmitAsync(QString name, QString password);

    LocalAccounts& _accounts;
    Flow _submitting{[this] { emit changed(); }};
    QString _provider;
    QString _problemTerm;
};
