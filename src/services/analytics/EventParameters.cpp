/*
 * Keeps an event's parameters as text pairs, one pair for each key, found by a linear search so
 * that the order of adding survives.
 */
#include "services/analytics/EventParameters.h"

#include <algorithm>

EventParameters::EventParameters(std::initializer_list<std::pair<QString, FormatArgument>> entries) {
    // A key listed twice keeps its first place and takes the last value.
    for (const auto& [key, value] : entries) Set(key, value);
}

bool EventParameters::Contains(const QString& key) const {
    return std::ranges::find(_entries, key, &Entry::first) != _entries.end();
}

void EventParameters::Set(const QString& key, const FormatArgument& value) {
    const auto found = std::ranges::find(_entries, key, &Entry::first);
    if (found == _entries.end()) {
        _entries.append({key, value.ToText()});
    } else {
        found->second = value.ToText();
    }
}

void EventParameters::SetIfAbsent(const QString& key, const FormatArgument& value) {
    if (!Contains(key)) Set(key, value);
}
