#pragma once

#include <QString>
#include <utility>
#include <variant>

#include "core/Error.h"

namespace cloud {

// Why a call failed. It holds no ticket, token or code, so it may be logged.
struct Error {
    int httpStatus = 0;  // 0 when no answer came
    int code = 0;        // PlayFab's error code; otherwise the HTTP status
    QString name;        // "LinkedAccountAlreadyClaimed", "UNAUTHENTICATED", "ConnectionError", ...
    QString message;
    QString details;  // PlayFab's errorDetails, as "key values \n" for each entry

    // All of the above on one line.
    QString Report() const;
};

// What reading the value of a failed Result throws; what() is the error's message.
class Failure : public ::Error {
public:
    explicit Failure(cloud::Error cause) : ::Error(cause.message), error(std::move(cause)) {}
    cloud::Error error;
};

// The value of a call, or its error.
template <typename T = std::monostate>
class Result {
public:
    Result() = default;
    Result(T value) : _outcome(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : _outcome(std::in_place_index<1>, std::move(error)) {}

    explicit operator bool() const { return _outcome.index() == 0; }
    const Error& GetError() const { return std::get<1>(_outcome); }

    // Throws Failure when the call failed.
    const T& Value() const {
        if (!*this) throw Failure(GetError());
        return std::get<0>(_outcome);
    }
    const T* operator->() const { return &Value(); }

    Result<> WithoutValue() const { return *this ? Result<>() : Result<>(GetError()); }

private:
    std::variant<T, Error> _outcome;
};

}  // namespace cloud
