#include "cloud/FunctionsClient.h"

#include <nlohmann/json.hpp>

#include "cloud/Wire.h"

namespace cloud {

using namespace wire;

namespace {

void UnwrapIntegers(Json& value) {
    if (Member(value, "@type") == "type.googleapis.com/google.protobuf.Int64Value") {
        if (const auto number = ParseInt64(TextOf(Member(value, "value")))) value = *number;
    } else if (value.is_structured()) {
        for (Json& child : value) UnwrapIntegers(child);
    }
}

}  // namespace

Task<Result<Json>> FunctionsClient::Call(QString name, Json payload) {
    const QUrl url = Address(_settings.addresses.functions, "/" + name);
    const auto answer = ReadAnswer(co_await _transport.Send(JsonRequest(url, {{"data", payload}})));
    if (!answer) co_return answer;
    if (!answer->contains("result")) co_return Unreadable("holds no result");
    Json result = answer->at("result");
    UnwrapIntegers(result);
    co_return result;
}

}  // namespace cloud
