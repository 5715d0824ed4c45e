#pragma once

#include "cloud/Result.h"
#include "cloud/Transport.h"
#include "core/Json.h"

// What the clients share in writing requests and reading answers.
namespace cloud::wire {

QUrl Address(const QString& base, const QString& path);
Request JsonRequest(QUrl url, const Json& body, QByteArray method = "POST");

// The JSON body of a success, or the error in whichever of the services' envelopes the answer has.
Result<Json> ReadAnswer(const Response& response);
Error Unreadable(const QString& what);

// Lenient readers: what is missing or of another type reads as null, empty or 0.
Json ParseOrNull(const QByteArray& text);
const Json& Member(const Json& object, const char* name);
QString TextOf(const Json& value);
// A text as it is, and any other value as its JSON text.
QString TextOrJsonOf(const Json& value);
int IntegerOf(const Json& value);

}  // namespace cloud::wire
