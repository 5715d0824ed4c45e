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
#include "core/JsonSource.h"
#include "core/Log.h"

namespace novel {

template <class T>
concept ConfigurationAsset = requires { QString(T::kName); };

// Settings of a library that the game sets up, marked `static constexpr bool kSettings = true`. Unlike a
// configuration, which may do without a file of its own, a missing one is worth a warning: the library then runs as
// nobody chose.
template <class T>
concept SettingsAsset = ConfigurationAsset<T> && requires { requires T::kSettings; };

// The type's defaults when the file is missing or unreadable; the latter is logged. The files are written by hand, so
// a comma before a closing bracket is forgiven with a warning rather than costing the whole file.
template <ConfigurationAsset T>
T ReadBuiltInConfiguration(const Content& content) {
    const QString path = content.Find(QString("Configs/") + T::kName, {"json"});
    if (path.isEmpty()) {
        if constexpr (SettingsAsset<T>)
            Log::Warning(QString("No instance of ") + T::kName + " found, using default values");
        return {};
    }
    QByteArray text = ReadFile(path).value_or("");
    for (const int line : BlankTrailingCommas(text)) {
        Log::Warning(Format("{0}, line {1}: the comma before the closing bracket is ignored", path, line));
    }
    try {
        return FromJsonText<T>(text, path);
    } catch (const JsonError& error) {
        Log::Error(error.Message());
    }
    return {};
}

}  // namespace novel
