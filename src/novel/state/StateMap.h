// Typed records by name: the content of a slot, a rollback snapshot, the global save or the settings.
//
// A record is any struct with JSON_MEMBERS, and is turned into JSON only when the map is written. Copies are cheap and
// may be written on another thread, so a record must not point at anything that changes later.
#pragma once

#include <QMap>
#include <typeinfo>

#include "core/JsonRecord.h"

namespace novel {

class StateMap {
public:
    // Throws JsonError.
    static StateMap Parse(const QByteArray& json, const QString& origin = {});
    QByteArray Serialize(bool indented = false) const;

    bool Contains(const QString& name) const { return _records.contains(name); }

    template <class T>
    void Set(const QString& name, T record) {
        _records.insert(name, {std::make_shared<const T>(std::move(record)), &typeid(T), &WriteRecord<T>});
    }

    // Nothing when there is no such record. Throws JsonError when it is not a T.
    template <class T>
    std::optional<T> Get(const QString& name) const {
        const auto found = _records.find(name);
        if (found == _records.end()) return std::nullopt;
        if (found->type && *found->type == typeid(T)) return *static_cast<const T*>(found->value.get());
        return FromJson<T>(*AsJson(*found), name);
    }

private:
    struct Record {
        std::shared_ptr<const void> value;
        // Null for a record that was parsed and is still JSON.
        const std::type_info* type = nullptr;
        void (*write)(JsonOut, const void*) = nullptr;
    };

    template <class T>
    static void WriteRecord(JsonOut out, const void* record) {
        WriteJson(out, *static_cast<const T*>(record));
    }
    static std::shared_ptr<const Json> AsJson(const Record& record);

    QMap<QString, Record> _records;
};

}  // namespace novel
