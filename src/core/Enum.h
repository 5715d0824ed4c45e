// Member names for enumerations that are stored, sent or written in content by name.
//
//     enum class Scene { Start, Home };
//     NAMED_ENUM(Scene, Start, Home)
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

template <class E>
struct EnumTable {
    QStringList names;
    std::vector<E> values;
};

// Stands beside the enumeration, at namespace scope.
#define NAMED_ENUM(Type, ...)                                                                 \
    inline const EnumTable<Type>& TableOfEnum(Type) {                                         \
        using enum Type;                                                                      \
        static const EnumTable<Type> table{QString(#__VA_ARGS__).split(", "), {__VA_ARGS__}}; \
        return table;                                                                         \
    }

template <class E>
concept NamedEnum = requires(E value) { TableOfEnum(value); };

template <NamedEnum E>
const std::vector<E>& EnumValues() {
    return TableOfEnum(E()).values;
}

// A value that is no member gives its number.
template <NamedEnum E>
QString EnumName(E value) {
    const auto& table = TableOfEnum(value);
    for (size_t i = 0; i < table.values.size(); ++i) {
        if (table.values[i] == value) return table.names[qsizetype(i)];
    }
    return QString::number(int(value));
}

// Finds a member by its name, in any case.
template <NamedEnum E>
std::optional<E> ParseEnum(QStringView name) {
    const auto& table = TableOfEnum(E());
    for (size_t i = 0; i < table.values.size(); ++i) {
        if (name.compare(table.names[qsizetype(i)], Qt::CaseInsensitive) == 0) return table.values[i];
    }
    return std::nullopt;
}
