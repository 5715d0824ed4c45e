// Sits in front of a transport, so that a test or the driver can see the calls and break the network.
#pragma once

#include <QMap>
#include <QPointer>

#include "cloud/Transport.h"

class WatchedTransport : public cloud::Transport {
    Q_OBJECT
public:
    struct Call {
        cloud::Request request;
        std::optional<int> status;  // nothing while in flight and for a stream; 0 when no answer came
    };

    explicit WatchedTransport(cloud::Transport& inner) : _inner(inner) {}

    Task<cloud::Response> Send(cloud::Request request) override;
    std::unique_ptr<cloud::Connection> Open(cloud::Request request) override;

    // Requests fail without reaching the server, and open streams break.
    void SetOffline(bool offline);
    // Requests reach nobody and stay unanswered, as with a server that has stopped, until the real network would give
    // up on them or the silence ends; then they fail. Streams opened meanwhile stay quiet, and close at the end.
    void SetSilent(bool silent);
    // The same as offline for `count` requests whose path contains `pathPart`, after letting `skip` of them through.
    void Fail(const QString& pathPart, int count, int skip = 0) { _failures.append({pathPart, count, skip}); }

    // `Clock::Settle` waits for the real network by itself; this tells about the moment before.
    bool IsBusy() const { return _inFlight > 0; }
    const QList<Call>& Calls() const { return _calls; }
    // Drops the calls so far, for a long run that would otherwise keep them all. Calls in flight are not counted again.
    void Forget();
    int Count(const QString& pathPart) const;
    // A line a call: method, path, status. Queries, headers and bodies, where the secrets are, are left out.
    QStringList Describe() const;

    // The properties of each analytics event of that name that the backend has taken, oldest first: those of the
    // event, or with "user_properties" those of the player as the event went.
    QList<QMap<QString, QString>> DeliveredEvents(const QString& name, const char* kind = "event_properties") const;
    // The names of the properties of each such event, in the order in which they went.
    QList<QStringList> DeliveredEventKeys(const QString& name) const;

signals:
    void OnSending();

private:
    struct Failure {
        QString pathPart;
        int count;
        int skip;
    };

    bool TakeFailure(const cloud::Request& request);
    // Each analytics event of that name that the backend has taken, oldest first, with its properties in their order.
    QList<QList<std::pair<QString, QString>>> Delivered(const QString& name, const char* kind) const;

    cloud::Transport& _inner;
    bool _offline = false;
    std::optional<CompletionSource<>> _silence;
    QList<QPointer<cloud::Connection>> _quietStreams;
    int _inFlight = 0;
    QList<Failure> _failures;
    QList<Call> _calls;
    qsizetype _forgotten = 0;
    QList<QPointer<cloud::Connection>> _streams;
};
