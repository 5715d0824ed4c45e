// The question whose progress to keep, the account's or this device's, as both popups put it.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "services/account/AccountLinks.h"

class ProgressChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ IsOpen NOTIFY changed)
    Q_PROPERTY(bool remoteChosen READ RemoteChosen NOTIFY changed)
    Q_PROPERTY(bool localChosen READ LocalChosen NOTIFY changed)
public:
    enum class Occasion { AppLaunch, SignIn };

    explicit ProgressChoice(Occasion occasion) : _occasion(occasion) {}

    // Asking while it is open leaves the selection alone, and gets the same answer.
    Task<DataPriority> AskAsync();

    bool IsOpen() const { return _open; }
    bool RemoteChosen() const { return _dataPriority == DataPriority::Remote; }
    bool LocalChosen() const { return _dataPriority == DataPriority::Local; }

    Q_INVOKABLE void SelectRemote() { SelectPriority(DataPriority::Remote); }
    Q_INVOKABLE void SelectLocal() { SelectPriority(DataPriority::Local); }
    void SelectPriority(DataPriority priority);
    Q_INVOKABLE void ApplyData();

signals:
    void changed();

private:
    void SendEvent(const QString& eventName) const;

    const Occasion _occasion;
    CompletionSource<DataPriority> _answer;
    DataPriority _dataPriority = DataPriority::None;
    bool _open = false;
};
