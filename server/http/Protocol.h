#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Json.h"

namespace server {

// One HTTP request, complete and within the size limit.
struct Request {
    std::string method;
    std::string path;
    std::string client;                          // the address by which its sender is counted; see ClientOf
    std::map<std::string, std::string> headers;  // names in lower case
    std::map<std::string, std::string> query;
    std::string body;

    // Empty when absent.
    std::string Header(const std::string& lowerCaseName) const;
    std::string Query(const std::string& name) const;

    // Throws a Refusal when the body is not JSON or is nested too deeply.
    Json BodyJson() const;
};

// Gives the server-sent events that are due, or empty text. Asked at once, then whenever something has changed.
using EventSource = std::function<std::string()>;

std::string FormatEvent(const std::string& name, const Json& data);

// A JSON answer, or an open event stream when `events` is set.
struct Response {
    int status = 200;
    Json body;
    EventSource events;
};

namespace status {
constexpr int kBadRequest = 400;
constexpr int kUnauthenticated = 401;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kTooLarge = 413;
constexpr int kTooManyRequests = 429;
constexpr int kInternal = 500;
}  // namespace status

// Thrown to turn a request down. It rolls back the open transaction, and the protocol words it for the client.
class Refusal : public std::runtime_error {
public:
    Refusal(int status, const std::string& message) : std::runtime_error(message), _status(status) {}
    int Status() const { return _status; }

private:
    int _status;
};

// A family of routes with one envelope for answers and errors. Called from many threads at once.
class Protocol {
public:
    virtual ~Protocol() = default;
    virtual bool Claims(const Request& request) const = 0;
    virtual Response Answer(const Request& request) const = 0;
    virtual Response Refuse(const Refusal& refusal) const = 0;
};

}  // namespace server
