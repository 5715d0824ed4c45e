// Plain structs as JSON objects.
//
//     struct Offer {
//         QString title;
//         int price = 10;
//         JSON_MEMBERS(title, price)
//     };
//     const auto offer = FromJsonText<Offer>(bytes, "Offer.json");
//
// Members are written in the order listed. On reading, one that is absent or null keeps its default, an unknown one is
// ignored, and a bad value throws JsonError. Where null must differ from "", use std::optional. Enumerations are
// written as numbers, and a NAMED_ENUM is also read by name. Another type joins in by specialising JsonCodec; a list
// whose bad elements are only left out derives its codec from ForgivingListCodec.
#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <map>
#include <utility>
#include <vector>

#include "core/Enum.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Text.h"

// For members whose names in the document are not their names in the code: JSON_MEMBERS_AS("class, id", kind, id).
#define JSON_MEMBERS_AS(names, ...)              \
    template <class Visitor>                     \
    void VisitMembers(Visitor&& visitor) {       \
        visitor(names, __VA_ARGS__);             \
    }                                            \
    template <class Visitor>                     \
    void VisitMembers(Visitor&& visitor) const { \
        visitor(names, __VA_ARGS__);             \
    }

#define JSON_MEMBERS(...) JSON_MEMBERS_AS(#__VA_ARGS__, __VA_ARGS__)

// Has `static void Read(const JsonIn&, T&)`, which is never given null, and `static void Write(JsonOut, const T&)`.
template <class T>
struct JsonCodec;

template <class T>
void ReadJson(const JsonIn& in, T& value) {
    if (!in.IsNull()) {
        JsonCodec<T>::Read(in, value);
    } else if constexpr (requires { value.reset(); }) {
        value.reset();
    }
}

template <class T>
void WriteJson(JsonOut out, const T& value) {
    JsonCodec<T>::Write(out, value);
}

template <class T>
T FromJson(const Json& json, const QString& origin = {}) {
    T value{};
    ReadJson(JsonIn(json, origin), value);
    return value;
}

template <class T>
T FromJsonText(const QByteArray& utf8, const QString& origin = {}) {
    const auto document = detail::ParseSharedJson(utf8, origin);
    T value{};
    ReadJson(JsonIn(*document, origin, &utf8), value);
    return value;
}

// Needs <nlohmann/json.hpp> where it is called.
template <class T, class Document = Json>
Document ToJson(const T& value) {
    Document json;
    WriteJson(JsonOut(json), value);
    return json;
}

template <class T>
QByteArray ToJsonText(const T& value, bool indented = false) {
    const auto json = detail::NewJson();
    WriteJson(JsonOut(*json), value);
    return DumpJson(*json, indented);
}

namespace detail {

// Takes the first name off a list such as "a, b, c".
inline std::string_view NextMemberName(std::string_view& names) {
    const auto name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

template <class T>
void ReadMember(const JsonIn& in, std::string_view name, T& value) {
    if (const auto member = in.Member(name)) ReadJson(*member, value);
}

struct AnyMembers {
    void operator()(const auto&...) const {}
};

template <class List>
struct ListCodec {
    static void Read(const JsonIn& in, List& list) {
        list = List(in.ArraySize());
        size_t index = 0;
        for (auto& element : list) ReadJson(in.Element(index++), element);
    }
    static void Write(JsonOut out, const List& list) {
        out.SetArray();
        for (const auto& element : list) WriteJson(out.AddElement(), element);
    }
};

// Keys are texts or whole numbers.
template <class Map, class Key = Map::key_type>
struct MapCodec {
    static void Read(const JsonIn& in, Map& map) {
        map.clear();
        for (size_t i = 0, count = in.MemberCount(); i < count; ++i) {
            const auto [name, member] = in.MemberAt(i);
            if constexpr (std::integral<Key>) {
                if (!ParseInt(name)) member.Fail("expected a whole number as the key");
                ReadJson(member, map[*ParseInt(name)]);
            } else {
                // The keys of an object are unique, and one written from a map comes in the map's order: each goes in
                // at the end, where it is not searched for.
                using Value = Map::mapped_type;
                if constexpr (requires { map.cend().key(); }) {
                    ReadJson(member, *map.insert(map.cend(), name, Value()));
                } else {
                    ReadJson(member, map.insert_or_assign(map.cend(), name, Value())->second);
                }
            }
        }
    }
    static void Write(JsonOut out, const Map& map) {
        out.SetObject();
        for (auto it = map.begin(); it != map.end(); ++it) {
            if constexpr (requires { it.key(); }) {
                WriteJson(out.AddMember(ToText(it.key()).toStdString()), it.value());
            } else {
                WriteJson(out.AddMember(ToText(it->first).toStdString()), it->second);
            }
        }
    }
};

}  // namespace detail

// For a list in which an element that cannot be read must not cost the others: it is logged and left out.
template <class List>
struct ForgivingListCodec : detail::ListCodec<List> {
    static void Read(const JsonIn& in, List& list) {
        list.clear();
        for (size_t index = 0, count = in.ArraySize(); index < count; ++index) {
            typename List::value_type element{};
            try {
                ReadJson(in.Element(index), element);
            } catch (const JsonError& error) {
                Log::Error(error.Message() + "; it is left out");
                continue;
            }
            list.push_back(std::move(element));
        }
    }
};

template <class T>
    requires requires(T record) { record.VisitMembers(detail::AnyMembers()); }
struct JsonCodec<T> {
    static void Read(const JsonIn& in, T& record) {
        record.VisitMembers([&](std::string_view names, auto&... members) {
            (detail::ReadMember(in, detail::NextMemberName(names), members), ...);
        });
    }
    static void Write(JsonOut out, const T& record) {
        out.SetObject();
        record.VisitMembers([&](std::string_view names, const auto&... members) {
            (WriteJson(out.AddMember(detail::NextMemberName(names)), members), ...);
        });
    }
};

template <>
struct JsonCodec<bool> {
    static void Read(const JsonIn& in, bool& value) { value = in.ToBool(); }
    static void Write(JsonOut out, bool value) { out.SetBool(value); }
};

template <std::integral T>
struct JsonCodec<T> {
    static void Read(const JsonIn& in, T& value) {
        const qint64 number = in.ToInteger();
        if (!std::in_range<T>(number)) in.Fail("the number is out of range");
        value = T(number);
    }
    static void Write(JsonOut out, T value) { out.SetInteger(qint64(value)); }
};

template <std::floating_point T>
struct JsonCodec<T> {
    static void Read(const JsonIn& in, T& value) { value = T(in.ToDouble()); }
    static void Write(JsonOut out, T value) { out.SetDouble(value); }
};

template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    static void Read(const JsonIn& in, T& value) {
        if constexpr (NamedEnum<T>) {
            if (in.IsText()) {
                const auto member = ParseEnum<T>(in.ToText());
                if (!member) in.Fail(Format("unknown value '{0}'", in.ToText()));
                value = *member;
                return;
            }
        }
        value = T(in.ToInteger());
    }
    static void Write(JsonOut out, T value) { out.SetInteger(qint64(value)); }
};

template <>
struct JsonCodec<QString> {
    static void Read(const JsonIn& in, QString& value) { value = in.ToText(); }
    static void Write(JsonOut out, const QString& value) { out.SetText(value); }
};

// ISO 8601 in universal time; no date is null.
template <>
struct JsonCodec<QDateTime> {
    static void Read(const JsonIn& in, QDateTime& value) {
        const auto time = ParseDate(in.ToText());
        if (!time) in.Fail("expected a date");
        value = *time;
    }
    static void Write(JsonOut out, const QDateTime& value) {
        if (value.isValid()) out.SetText(value.toUTC().toString(Qt::ISODateWithMs));
    }
};

template <>
struct JsonCodec<Json> {
    static void Read(const JsonIn& in, Json& value) { detail::CopyJson(in.Node(), value); }
    static void Write(JsonOut out, const Json& value) { out.SetJson(value); }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Read(const JsonIn& in, std::optional<T>& value) { ReadJson(in, value ? *value : value.emplace()); }
    static void Write(JsonOut out, const std::optional<T>& value) {
        if (value) WriteJson(out, *value);
    }
};

template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    static void Read(const JsonIn& in, std::shared_ptr<T>& value) {
        const auto fresh = std::make_shared<std::remove_const_t<T>>();
        ReadJson(in, *fresh);
        value = fresh;
    }
    static void Write(JsonOut out, const std::shared_ptr<T>& value) {
        if (value) WriteJson(out, *value);
    }
};

template <class T>
struct JsonCodec<std::vector<T>> : detail::ListCodec<std::vector<T>> {};
template <class T>
struct JsonCodec<QList<T>> : detail::ListCodec<QList<T>> {};
template <class Key, class T>
struct JsonCodec<std::map<Key, T>> : detail::MapCodec<std::map<Key, T>> {};
template <class Key, class T>
struct JsonCodec<QMap<Key, T>> : detail::MapCodec<QMap<Key, T>> {};
