// What analytics needs from the features above it. Each is looked up in the engine's registry when it is needed.
#pragma once

#include <QString>
#include <optional>

struct IPushData {
    virtual ~IPushData() = default;
    // From the first push message of this run that holds the key.
    virtual std::optional<QString> FindPushValue(const QString& key) const = 0;
};
