#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QUrl>
#include <memory>

#include "core/Task.h"

namespace cloud {

using Headers = QMap<QByteArray, QByteArray>;  // names in lower case

struct Request {
    QByteArray method = "POST";
    QUrl url;
    Headers headers;
    QByteArray body;
    // For a request that callers repeat at once until it succeeds: a refusal then holds it back like a failure.
    bool paceRefusals = false;
};

struct Response {
    int status = 0;  // 0 when no answer came
    Headers headers;
    QByteArray body;
    QString failure;  // why no answer came; never holds an address, since one may carry a key

    bool IsSuccess() const { return status >= 200 && status < 300; }
    // No answer, or one that says "try again later".
    bool IsTransientFailure() const { return status == 0 || status == 429 || status >= 500; }
};

// An answer that stays open. Destroying it hangs up, which is safe from its own signals.
class Connection : public QObject {
    Q_OBJECT
signals:
    void OnReceived(const QByteArray& bytes);
    void OnClosed();
};

// The one way to the network. A request always ends with a Response, never with an exception, and whatever comes
// back comes later, on the main thread.
class Transport : public QObject {
    Q_OBJECT
public:
    virtual Task<Response> Send(Request request) = 0;
    virtual std::unique_ptr<Connection> Open(Request request) = 0;
};

}  // namespace cloud
