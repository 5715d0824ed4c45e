// Calls a callable function and reads its answer as a record.
#pragma once

#include <nlohmann/json.hpp>

#include "cloud/FunctionsClient.h"
#include "core/JsonRecord.h"
#include "core/Task.h"

// The function's own refusal passes as its cloud::Failure; an answer that is no T becomes the Error "Firebase function
// 'NAME' failed." with the reading's failure nested in it.
template <class T>
Task<T> CallFunctionAsync(cloud::FunctionsClient& functions, QString name, Json payload) {
    const auto answer = co_await functions.Call(name, std::move(payload));
    const Json& data = answer.Value();
    try {
        co_return FromJson<T>(data, name);
    } catch (const std::exception&) {
        std::throw_with_nested(Error(Format("Firebase function '{0}' failed.", name)));
    }
}

// For a write whose answer nothing reads.
inline Task<> SendFunctionAsync(cloud::FunctionsClient& functions, QString name, Json payload) {
    const auto answer = co_await functions.Call(name, std::move(payload));
    if (!answer) throw cloud::Failure(answer.GetError());
}
