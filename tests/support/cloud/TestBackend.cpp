/*
 * Runs the backend on a scratch database and reaches it over its own address. The constructor
 * fills the options, Restart builds the backend from them, and Settings and Operate use the
 * address it then reports. AwaitStream runs the Qt event loop for what arrives unasked.
 */
#include "support/cloud/TestBackend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <nlohmann/json.hpp>

#include "cloud/Wire.h"

TestBackend::TestBackend() {
    QDir().mkpath(_folder.Path("content"));
    options.database = _folder.Path("backend.sqlite").toStdString();
    options.content = Content({_folder.Path("content"), Content::BuiltInFolder()});
    options.operatorToken = kOperatorToken;
    Restart();
}

void TestBackend::Restart() {
    _backend.emplace(options);
    // Kept so the next start asks for the same port, and settings handed out earlier still lead
    // here.
    options.port = _backend->Port();
}

cloud::Settings TestBackend::Settings() const {
    auto settings = cloud::Settings::Load(options.content);
    settings.PointAllAt(Url());
    return settings;
}

Json TestBackend::Operate(const QString& route, const QByteArray& body) const {
    cloud::NetworkTransport network;
    const cloud::Request request{
        .method = body.isEmpty() ? "GET" : "POST",
        .url = cloud::wire::Address(Url().toString(), "/operator/" + route),
        .headers = {{"authorization", QByteArray("Bearer ") + kOperatorToken}, {"content-type", "application/json"}},
        .body = body};
    return cloud::wire::ReadAnswer(Await(network.Send(request))).Value();
}

bool AwaitStream(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(std::chrono::seconds(20));
    // Wakes the loop every 20 ms; without it, a quiet stream could leave processEvents waiting
    // past the deadline.
    QTimer wakeUp;
    wakeUp.start(20);
    for (Clock::Current().Settle(); !condition(); Clock::Current().Settle()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}
