/*
 * Builds JSON requests and reads answers for the service clients. ReadAnswer parses the body of a
 * success and leaves everything else to ErrorOf, which recognises the error envelope by its
 * fields. Both rest on small readers that accept any JSON value, so callers can nest them without
 * checking each level.
 */
#include "cloud/Wire.h"

#include <nlohmann/json.hpp>

namespace cloud::wire {
namespace {

// For example, {"Email": ["taken", "invalid"]} becomes "Email taken invalid \n".
QString DetailsOf(const Json& details) {
    if (!details.is_object()) return {};
    QString text;
    for (const auto& [key, values] : details.items()) {
        text += QString::fromStdString(key);
        for (const Json& value : values) text += " " + TextOf(value);
        text += " \n";
    }
    return text;
}

Error ErrorOf(const Response& response) {
    if (response.status == 0) return {.name = "ConnectionError", .message = response.failure};

    const Json body = ParseOrNull(response.body);
    const Json& cause = Member(body, "error");
    Error error{.httpStatus = response.status, .code = response.status, .name = "HttpError", .message = TextOf(cause)};
    // Tested first, because here "error" is a plain name, while in the other envelope it is an
    // object. Without either, the HTTP status stays the code.
    if (body.contains("errorCode")) {
        error.code = IntegerOf(Member(body, "errorCode"));
        error.name = TextOf(cause);
        error.message = TextOf(Member(body, "errorMessage"));
        error.details = DetailsOf(Member(body, "errorDetails"));
    } else if (cause.is_object()) {
        error.name = TextOf(Member(cause, "status"));
        error.message = TextOf(Member(cause, "message"));
    }
    if (error.message.isEmpty()) error.message = QString("The server answered with status %1.").arg(response.status);
    return error;
}

}  // namespace

QUrl Address(const QString& base, const QString& path) {
    return QUrl((base.endsWith('/') ? base.chopped(1) : base) + path);
}

Request JsonRequest(QUrl url, const Json& body, QByteArray method) {
    return {.method = std::move(method),
            .url = std::move(url),
            .headers = {{"content-type", "application/json"}},
            .body = DumpJson(body)};
}

Result<Json> ReadAnswer(const Response& response) {
    if (!response.IsSuccess()) return ErrorOf(response);
    try {
        return ParseJson(response.body);
    } catch (const JsonError&) {
        return Unreadable("is not JSON");
    }
}

// Status 200 tells an answer that came but could not be used from a refusal; PlayFabClient::Login
// relies on it.
Error Unreadable(const QString& what) {
    return {.httpStatus = 200, .name = "UnreadableAnswer", .message = "The server's answer " + what + "."};
}

Json ParseOrNull(const QByteArray& text) {
    try {
        return ParseJson(text);
    } catch (const JsonError&) {
        return nullptr;
    }
}

const Json& Member(const Json& object, const char* name) {
    // Static, because a reference to it is returned. A member that is found is a reference into
    // the object, which must outlive its use.
    static const Json null;
    const auto found = object.find(name);
    return found == object.end() ? null : *found;
}

QString TextOf(const Json& value) {
    // The type is checked first, as get_ref throws on anything but a string.
    return value.is_string() ? QString::fromStdString(value.get_ref<const std::string&>()) : QString();
}

QString TextOrJsonOf(const Json& value) {
    return value.is_string() ? TextOf(value) : QString::fromUtf8(DumpJson(value));
}

int IntegerOf(const Json& value) {
    // Both 7.0 and "7" read as 0, since neither is stored as an integer.
    return value.is_number_integer() ? value.get<int>() : 0;
}

}  // namespace cloud::wire
