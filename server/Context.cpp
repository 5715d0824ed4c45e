/*
 * Loads content files for ReadContent, which catches what is thrown here, logs it through
 * ReportBadContent and goes on with its fallback.
 */
#include "server/Context.h"

#include "core/Files.h"
#include "core/Log.h"

namespace server {

Json Context::ReadContentObject(const QString& path) {
    // An empty path fails just like a file that cannot be read.
    const auto bytes = path.isEmpty() ? std::nullopt : ReadFile(path);
    if (!bytes) throw Error("the content has no such file");
    Json document = ParseJson(*bytes);
    if (!document.is_object()) throw Error("expected an object");
    return document;
}

void Context::ReportBadContent(const QString& path, const std::exception& error) {
    Log::Error(path + ": " + error.what());
}

}  // namespace server
