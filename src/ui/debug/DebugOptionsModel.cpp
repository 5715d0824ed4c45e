/*
 * Turns the console's flat list of options into rows for a view: a header for each category,
 * followed by its options unless the category is collapsed. Rows hold indices into the console's
 * list, so a new declaration rebuilds them all, while a changed value only makes the view read
 * again. Input from the view is first fitted to the option's kind, then handed to the option's own
 * function, whose exceptions end in the log.
 */
#include "ui/debug/DebugOptionsModel.h"

#include <algorithm>

#include "core/Log.h"
#include "ui/debug/DebugConsole.h"

namespace ui {

namespace {

QString KindName(DebugOption::Kind kind) {
    switch (kind) {
        case DebugOption::Kind::Action: return "action";
        case DebugOption::Kind::Text: return "text";
        case DebugOption::Kind::Integer: return "integer";
        case DebugOption::Kind::Choice: return "choice";
    }
    return "action";
}

// The options' indices, category by category, each category sorted.
std::vector<std::pair<QString, std::vector<int>>> Arrange(const std::vector<DebugOption>& options) {
    // A list rather than a map, so that categories stand in the order in which their first options
    // were declared.
    std::vector<std::pair<QString, std::vector<int>>> categories;
    for (int index = 0; index < std::ssize(options); ++index) {
        const QString& category = options[index].category;
        auto found = std::ranges::find(categories, category, &std::pair<QString, std::vector<int>>::first);
        if (found == categories.end()) found = categories.insert(categories.end(), {category, {}});
        found->second.push_back(index);
    }
    for (auto& [category, indices] : categories) {
        std::ranges::stable_sort(indices, {}, [&](int index) {
            const std::optional<int>& sort = options[index].sort;
            // False sorts before true, so options with a sort value come first: values 2, none and
            // 1 end up as 1, 2, none. The stable sort keeps equal ones as declared.
            return std::pair(!sort.has_value(), sort.value_or(0));
        });
    }
    return categories;
}

}  // namespace

// The console creates this model in its own initializer list, so the constructor may read only
// those console members that are declared before the model, as the options are.
DebugOptionsModel::DebugOptionsModel(DebugConsole& console) : QAbstractListModel(&console), _console(console) {
    connect(&console, &DebugConsole::OnOptionsChanged, this, &DebugOptionsModel::Rebuild);
    connect(&console, &DebugConsole::OnOptionChanged, this, &DebugOptionsModel::ReadAgain);
    Rebuild();
}

void DebugOptionsModel::Rebuild() {
    beginResetModel();
    _arranged = Arrange(_console.Options());
    _rows.clear();
    for (const auto& [category, indices] : _arranged) {
        // An index of -1 marks a header. Options 0 and 2 in category A and option 1 in B give A,
        // 0, 2, B, 1; with A collapsed, A, B, 1.
        _rows.push_back({category, -1});
        // Collapsed categories are remembered by name, so they stay collapsed when the options are
        // declared anew.
        if (_collapsed.contains(category)) continue;
        for (const int index : indices) _rows.push_back({category, index});
    }
    endResetModel();
}

std::vector<DebugOptionsModel::Row> DebugOptionsModel::OptionRows(const QString& category) const {
    std::vector<Row> rows;
    const auto found = std::ranges::find(_arranged, category, &std::pair<QString, std::vector<int>>::first);
    if (found != _arranged.end()) {
        for (const int index : found->second) rows.push_back({category, index});
    }
    return rows;
}

// Null for a header or a row out of range. The pointer leads into the console's own list and holds
// only until the options are replaced.
const DebugOption* DebugOptionsModel::OptionAt(int row) const {
    if (row < 0 || row >= std::ssize(_rows) || _rows[row].option < 0) return nullptr;
    return &_console.Options()[_rows[row].option];
}

QVariant DebugOptionsModel::data(const QModelIndex& index, int role) const {
    if (index.row() < 0 || index.row() >= std::ssize(_rows)) return {};
    const Row& row = _rows[index.row()];
    const DebugOption* option = OptionAt(index.row());
    // These two roles are answered before the header is told apart, because headers and options
    // both have them.
    if (role == Category) return row.category;
    if (role == Collapsed) return _collapsed.contains(row.category);
    if (!option) return role == Kind ? QVariant("header") : role == Label ? QVariant(row.category) : QVariant();
    switch (role) {
        case Kind: return KindName(option->kind);
        case Name: return option->name;
        case Label: return option->label.isEmpty() ? option->name : option->label;
        // The value is not kept here: each request calls the option's reader, which is why a
        // change needs only a signal.
        case Value: return option->read ? option->read() : QVariant();
        case Minimum: return option->minimum;
        case Maximum: return option->maximum;
        case Choices: return option->choices;
        default: return {};
    }
}

QHash<int, QByteArray> DebugOptionsModel::roleNames() const {
    return {{Kind, "kind"},       {Name, "name"},       {Label, "label"},     {Category, "category"},  {Value, "value"},
            {Minimum, "minimum"}, {Maximum, "maximum"}, {Choices, "choices"}, {Collapsed, "collapsed"}};
}

std::optional<QVariant> DebugOptionsModel::Fitted(const DebugOption& option, const QVariant& value) {
    switch (option.kind) {
        case DebugOption::Kind::Action: return std::nullopt;
        case DebugOption::Kind::Text: return value.toString();
        case DebugOption::Kind::Integer: {
            bool isNumber = false;
            // Parsed in 64 bits so that a number too large for an int still reaches the clamp:
            // with the default limits 3000000000 becomes 2147483647. Text such as "1.5" is
            // refused.
            const qlonglong number = value.toString().trimmed().toLongLong(&isNumber);
            if (!isNumber) return std::nullopt;
            // The clamp requires that the minimum is not above the maximum.
            return int(std::clamp<qlonglong>(number, option.minimum, option.maximum));
        }
        case DebugOption::Kind::Choice: {
            bool isNumber = false;
            const int chosen = value.toInt(&isNumber);
            // An index is refused rather than clamped, as the nearest choice would be a different
            // one: with three choices, 3 is turned down.
            if (!isNumber || chosen < 0 || chosen >= option.choices.size()) return std::nullopt;
            return chosen;
        }
    }
    return std::nullopt;
}

// The action works on copies, since it may declare the options anew.
void DebugOptionsModel::Run(int row) {
    const DebugOption* option = OptionAt(row);
    if (!option || option->kind != DebugOption::Kind::Action || !option->run) return;
    Attempt(option->name, option->run);
}

// A value that does not fit is not written, and the row shows the option's own value again.
void DebugOptionsModel::Write(int row, const QVariant& value) {
    const DebugOption* option = OptionAt(row);
    if (!option) return;
    // Copied because the write may replace the options, and the name is needed after it.
    const QString name = option->name;
    const std::optional<QVariant> fitted = Fitted(*option, value);
    if (fitted && option->write) Attempt(name, [write = option->write, fitted] { write(*fitted); });
    // Also shows the result of clamping: 12 typed where the maximum is 10 is written as 10, and
    // the reader is asked again.
    ReadAgain(name);
}

void DebugOptionsModel::Attempt(const QString& name, std::function<void()> work) {
    // As the exception stops here, a failed write still goes on to have its row read again.
    try {
        work();
    } catch (const std::exception& error) {
        Log::Exception("The debug option " + name + " failed: " + QString::fromUtf8(error.what()), name);
    }
}

// Only the category's own rows come or go, so that the other rows, and what is typed into them, stay as they are.
void DebugOptionsModel::ToggleCategory(const QString& category) {
    const auto header =
        std::ranges::find_if(_rows, [&](const Row& row) { return row.option < 0 && row.category == category; });
    if (header == _rows.end()) return;
    const int first = int(header - _rows.begin()) + 1;
    // Removal succeeds only for a collapsed category, so this one call both tests the state and
    // expands it.
    if (_collapsed.remove(category)) {
        if (const std::vector<Row> shown = OptionRows(category); !shown.empty()) {
            beginInsertRows({}, first, first + int(shown.size()) - 1);
            _rows.insert(_rows.begin() + first, shown.begin(), shown.end());
            endInsertRows();
        }
    } else {
        _collapsed.insert(category);
        // The category's rows run up to the next header or the end of the list.
        const auto end =
            std::find_if(_rows.begin() + first, _rows.end(), [](const Row& row) { return row.option < 0; });
        // With the header at row 0 and the next one at row 3, rows 1 to 2 are removed. Without
        // option rows last falls below first, a range that must not be announced.
        if (const int last = int(end - _rows.begin()) - 1; last >= first) {
            beginRemoveRows({}, first, last);
            _rows.erase(_rows.begin() + first, end);
            endRemoveRows();
        }
    }
    // The header's own row number still holds, since rows changed only below it.
    emit dataChanged(index(first - 1), index(first - 1), {Collapsed});
}

void DebugOptionsModel::ReadAgain(const QString& name) {
    for (int row = 0; row < std::ssize(_rows); ++row) {
        const DebugOption* option = OptionAt(row);
        // Every row with that name is announced; an option in a collapsed category has no row and
        // is read when it is next shown.
        if (option && option->name == name) emit dataChanged(index(row), index(row), {Value});
    }
}

void DebugOptionsModel::Refresh() {
    // Headers lie within the range too, but have no value to show.
    if (!_rows.empty()) emit dataChanged(index(0), index(rowCount() - 1), {Value});
}

}  // namespace ui
