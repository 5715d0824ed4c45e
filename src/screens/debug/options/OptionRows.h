// Short ways to declare the debug console's options, in the order of the console's columns: category, sort, name,
// label.
#pragma once

#include "ui/debug/DebugConsole.h"

namespace OptionRows {

using Sort = std::optional<int>;

ui::DebugOption Action(QString category, Sort sort, QString name, QString label, std::function<void()> run);
ui::DebugOption Text(QString category, Sort sort, QString name, QString label, std::function<QString()> read,
                     std::function<void(QString)> write);
// Kept inside [minimum, maximum] by the console.
ui::DebugOption Integer(QString category, Sort sort, QString name, QString label, std::function<int()> read,
                        std::function<void(int)> write, int minimum = std::numeric_limits<int>::min(),
                        int maximum = std::numeric_limits<int>::max());

}  // namespace OptionRows
