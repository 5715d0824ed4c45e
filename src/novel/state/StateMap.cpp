/*
 * Converts between JSON bytes and a map of named records. A parsed record stays a JSON node until
 * it is asked for, and each record carries the function that writes it.
 */
#include "novel/state/StateMap.h"

#include <nlohmann/json.hpp>

namespace novel {

StateMap StateMap::Parse(const QByteArray& json, const QString& origin) {
    const auto document = std::make_shared<const Json>(ParseJson(json, origin));
    const JsonIn root(*document, origin);
    StateMap map;
    for (size_t i = 0, count = root.MemberCount(); i < count; ++i) {
        const auto [name, record] = root.MemberAt(i);
        // The pointer aims at one node but shares ownership of the whole document, which lives as
        // long as any of its records. The null type marks the record as JSON, which AsJson returns
        // without converting.
        map._records.insert(name, {std::shared_ptr<const Json>(document, &record.Node()), nullptr, &WriteRecord<Json>});
    }
    return map;
}

QByteArray StateMap::Serialize(bool indented) const {
    Json document = Json::object();
    for (const auto& [name, record] : _records.asKeyValueRange()) {
        record.write(JsonOut(document).AddMember(name.toStdString()), record.value.get());
    }
    return DumpJson(document, indented);
}

std::shared_ptr<const Json> StateMap::AsJson(const Record& record) {
    if (!record.type) return std::static_pointer_cast<const Json>(record.value);
    const auto json = std::make_shared<Json>();
    record.write(JsonOut(*json), record.value.get());
    return json;
}

}  // namespace novel
