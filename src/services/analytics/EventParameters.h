// The text parameters of one analytics event, in the order added.
#pragma once

#include <QList>
#include "core/Text.h"

class EventParameters {
public:
    EventParameters() = default;
    // {{AmountProp, 5}, {FinishedProp, true}}
    EventParameters(std::initializer_list<std::pair<QString, FormatArgument>> entries);

    bool Contains(const QString& key) const;
    void Set(const QString& key, const FormatArgument& value);
    void SetIfAbsent(const QString& key, const FormatArgument& value);

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    using Entry = std::pair<QString, QString>;
    QList<Entry> _entries;
};
