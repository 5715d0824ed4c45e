#include "server/Context.h"

#include "core/Files.h"

namespace server {

Json Context::ReadContent(const QString& name) const {
    const QString file = name + ".json";
    const auto bytes = ReadFile(options.content.Find(name, {"json"}));
    if (!bytes) throw Error("the content has no " + file);
    Json document = ParseJson(*bytes, file);
    if (!document.is_object()) throw Error(file + ": expected an object");
    return document;
}

}  // namespace server
