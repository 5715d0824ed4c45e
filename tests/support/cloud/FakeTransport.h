// A network whose answers a test gives by hand, and which delivers them later, as a real one does.
#pragma once

#include <QPointer>
#include <deque>

#include "cloud/Transport.h"

class FakeTransport : public cloud::Transport {
public:
    Task<cloud::Response> Send(cloud::Request request) override;
    std::unique_ptr<cloud::Connection> Open(cloud::Request request) override;

    // Every request so far, streams left out.
    const QList<cloud::Request>& Sent() const { return _sent; }
    qsizetype Unanswered() const { return std::ssize(_waiting); }

    // Answers the oldest waiting request whose address contains `part`, and settles the clock. Status 0 is no answer.
    // Throws when no such request waits.
    void Answer(const QString& part, int status, const QByteArray& body = {}, const cloud::Headers& headers = {});
    // From now on, answers such requests by itself at the end of the frame. The newest rule that fits counts.
    void AlwaysAnswer(const QString& part, int status, const QByteArray& body = {}, const cloud::Headers& headers = {});

    // The stream opened last, to emit its signals; null once its owner has hung up.
    cloud::Connection* LastStream() const { return _lastStream; }

private:
    QList<cloud::Request> _sent;
    std::deque<std::pair<QString, CompletionSource<cloud::Response>>> _waiting;
    QList<std::pair<QString, cloud::Response>> _rules;
    QPointer<cloud::Connection> _lastStream;
};
