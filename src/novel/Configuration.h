// A configuration asset is a JSON record that names itself; the built-in values are content/Configs/<kName>.json.
//
//     struct ShopConfiguration {
//         static constexpr auto kName = "ShopConfiguration";
//         int price = 10;
//         JSON_MEMBERS(price)
//     };
#pragma once

#include "core/Content.h"
#include "core/Files.h"
#include "core/JsonRecord.h"
#include "core/Log.h"

namespace novel {

template <class T>
concept ConfigurationAsset = requires { QString(T::kName); };

// The type's defaults when the file is missing or unreadable; the latter is logged.
template <ConfigurationAsset T>
T ReadBuiltInConfiguration(const Content& content) {
    const QString path = content.Find(QString("Configs/") + T::kName, {"json"});
    try {
        if (!path.isEmpty()) return FromJsonText<T>(ReadFile(path).value_or(""), path);
    } catch (const JsonError& error) {
        Log::Error(error.Message());
    }
    return {};
}

}  // namespace novel
