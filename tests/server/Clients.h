// Clients that send exactly what they are given: one over httplib, and one bare connection from a loopback address
// of the test's choosing, for what httplib would not send.
#pragma once

#include <httplib.h>

#include <QUrl>
#include <nlohmann/json.hpp>

#include "core/Json.h"

class RawClient {
public:
    explicit RawClient(const QUrl& url) : _http(url.toString().toStdString()) { _http.set_read_timeout(60); }

    // The status, which is 0 for no answer, and the body.
    std::pair<int, std::string> Send(const std::string& method, const std::string& path, const std::string& body = {}) {
        httplib::Request request;
        request.method = method;
        request.path = path;
        request.body = body;
        request.headers = {{"X-Authorization", ticket}, {"Authorization", "Bearer wrong"}};
        const auto result = _http.send(request);
        return result ? std::pair(result->status, result->body) : std::pair(0, std::string());
    }

    Json Client(const std::string& method, const Json& fields) {
        return Json::parse(Send("POST", "/Client/" + method, fields.dump()).second).at("data");
    }

    std::string LogIn(const std::string& device) {
        const Json session = Client("LoginWithCustomID", {{"CustomId", device}, {"CreateAccount", true}});
        ticket = session["SessionTicket"];
        return session["PlayFabId"];
    }

    std::string ticket;

private:
    httplib::Client _http;
};

// Waits on the socket for at most 20 seconds at a time, so that a backend that never answers fails the test.
class Connection {
public:
    // Connects to the backend on 127.0.0.1 from `from`, which may be any address of 127.0.0.0/8.
    Connection(int port, const char* from);
    ~Connection();
    Q_DISABLE_COPY_MOVE(Connection)

    void Send(const std::string& bytes);
    // One answer, which must say how long its body is; the connection stays open.
    std::string ReadAnswer();
    // Everything until the backend hangs up. Afterwards HungUp() tells whether it did.
    std::string ReadToEnd();
    bool HungUp() const { return _hungUp; }

    // A POST of `body` that closes the connection; gives the status and the body of the answer.
    std::pair<int, std::string> Post(const std::string& path, const std::string& body);

private:
    bool Receive();

    int _socket = -1;
    std::string _received;
    bool _hungUp = false;
};

// The status of an answer read whole: "HTTP/1.1 431 ..." gives 431, and no answer 0.
int StatusOf(const std::string& answer);
