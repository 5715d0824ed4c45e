/*
 * Builds the console's option records from plain typed callbacks. The console exchanges values as
 * QVariant, so the text and integer rows wrap their reader and writer in lambdas that convert on
 * the way, while an action carries only a callback to run.
 */
#include "screens/debug/options/OptionRows.h"

namespace OptionRows {

using Kind = ui::DebugOption::Kind;

ui::DebugOption Action(QString category, Sort sort, QString name, QString label, std::function<void()> run) {
    return {.name = std::move(name),
            .category = std::move(category),
            .sort = sort,
            .label = std::move(label),
            .run = std::move(run)};
}

ui::DebugOption Text(QString category, Sort sort, QString name, QString label, std::function<QString()> read,
                     std::function<void(QString)> write) {
    // The callbacks are moved into the lambdas, so the option owns them and nothing refers to the
    // parameters after the return.
    return {.name = std::move(name),
            .category = std::move(category),
            .sort = sort,
            .label = std::move(label),
            .kind = Kind::Text,
            .read = [read = std::move(read)] { return QVariant(read()); },
            .write = [write = std::move(write)](const QVariant& value) { write(value.toString()); }};
}

ui::DebugOption Integer(QString category, Sort sort, QString name, QString label, std::function<int()> read,
                        std::function<void(int)> write, int minimum, int maximum) {
    // The limits are only passed along: write gets whatever number the variant converts to, and
    // QVariant::toInt gives 0 for text that is no number.
    return {.name = std::move(name),
            .category = std::move(category),
            .sort = sort,
            .label = std::move(label),
            .kind = Kind::Integer,
            .read = [read = std::move(read)] { return QVariant(read()); },
            .write = [write = std::move(write)](const QVariant& value) { write(value.toInt()); },
            .minimum = minimum,
            .maximum = maximum};
}

}  // namespace OptionRows
