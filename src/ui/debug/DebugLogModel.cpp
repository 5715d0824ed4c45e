/*
 * Mirrors the log in two lists: a copy of all its entries, which gives the counts by type, and the
 * rows of the shown types. Catching up compares the two by serial and reports removals, raised
 * counts and additions to the view, in that order. A change of the shown types rebuilds the rows
 * from the last copy instead.
 */
#include "ui/debug/DebugLogModel.h"

#include <algorithm>
#include <limits>

namespace ui {

DebugLogModel::DebugLogModel(DebugLog& log, QObject* parent) : QAbstractListModel(parent), _log(log) {
    connect(&log, &DebugLog::OnChanged, this, [this] {
        if (_following) Follow();
    });
}

void DebugLogModel::SetFollowing(bool following) {
    _following = following;
    if (following) Follow();
}

// The log's entries rise by serial, as the rows do: those before its first have dropped off, those after the last row
// are new, and the rest may have counted up.
void DebugLogModel::Follow() {
    _all = _log.Entries();
    // For an empty log this lies above the rows' serials, so they all go.
    const qint64 first = _all.empty() ? std::numeric_limits<qint64>::max() : _all.front().serial;

    const auto kept = std::ranges::find_if(_rows, [&](const DebugLogEntry& row) { return row.serial >= first; });
    // If the rows hold serials 4, 5 and 6 and the log now starts at 6, rows 0 and 1 go.
    if (const int dropped = int(kept - _rows.begin()); dropped > 0) {
        beginRemoveRows({}, 0, dropped - 1);
        _rows.erase(_rows.begin(), kept);
        endRemoveRows();
    }

    auto entry = _all.begin();
    for (int row = 0; row < std::ssize(_rows); ++row) {
        // The search resumes at the last match, since both lists rise by serial, and it passes
        // over entries of hidden types.
        entry = std::ranges::find(entry, _all.end(), _rows[row].serial, &DebugLogEntry::serial);
        if (entry == _all.end()) break;
        if (entry->count == _rows[row].count) continue;
        _rows[row].count = entry->count;
        emit dataChanged(index(row), index(row), {Count});
    }

    // Without rows, -1 lets in every serial from 0 up.
    const qint64 last = _rows.empty() ? -1 : _rows.back().serial;
    std::vector<DebugLogEntry> added;
    for (const DebugLogEntry& each : _all) {
        if (each.serial > last && Shows(each.type)) added.push_back(each);
    }
    if (!added.empty()) {
        beginInsertRows({}, rowCount(), rowCount() + int(added.size()) - 1);
        _rows.insert(_rows.end(), added.begin(), added.end());
        endInsertRows();
    }
    CountTypes();
}

void DebugLogModel::CountTypes() {
    decltype(_typeCounts) counts{};
    // Counting the full copy gives hidden types their numbers too; an entry repeated three times
    // adds 3.
    for (const DebugLogEntry& entry : _all) counts[int(entry.type)] += entry.count;
    if (std::exchange(_typeCounts, counts) != counts) emit typesChanged();
}

QVariant DebugLogModel::data(const QModelIndex& index, int role) const {
    if (index.row() < 0 || index.row() >= std::ssize(_rows)) return {};
    const DebugLogEntry& entry = _rows[index.row()];
    switch (role) {
        case Type: return int(entry.type);
        case TypeName: return NameOf(entry.type);
        case Message: return entry.message;
        case Stack: return entry.stack;
        case Count: return entry.count;
        default: return {};
    }
}

QHash<int, QByteArray> DebugLogModel::roleNames() const {
    return {{Type, "type"}, {TypeName, "typeName"}, {Message, "message"}, {Stack, "stack"}, {Count, "count"}};
}

QVariantList DebugLogModel::Types() const {
    QVariantList types;
    for (const LogType type : kLogTypes) {
        types << QVariantMap{
            {"type", int(type)}, {"name", NameOf(type)}, {"count", _typeCounts[int(type)]}, {"shown", Shows(type)}};
    }
    return types;
}

// The rows are chosen anew.
void DebugLogModel::ToggleType(int type) {
    if (type < 0 || type >= std::ssize(kLogTypes)) return;
    // For type 2 this flips bit 2: off at the first call, on again at the next. The check above
    // keeps the shift within the known types.
    _shown ^= 1 << type;
    // Entries of a type shown again belong between the present rows, not after them, hence a
    // reset.
    beginResetModel();
    _rows.clear();
    std::ranges::copy_if(_all, std::back_inserter(_rows),
                         [this](const DebugLogEntry& entry) { return Shows(entry.type); });
    endResetModel();
    emit typesChanged();
}

void DebugLogModel::Clear() {
    _log.Clear();
    // Called directly because the log's announcements are ignored while the model is not
    // following.
    Follow();
}

}  // namespace ui
