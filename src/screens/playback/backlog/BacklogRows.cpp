/*
 * Presents a changing backlog as list rows from a copy of its entries. Each signal of the backlog
 * refreshes the copy between the begin and end calls that Qt requires, so a view never finds a row
 * count it was not told of.
 */
#include "screens/playback/backlog/BacklogRows.h"

#include <QVariantMap>

BacklogRows::BacklogRows(const novel::Backlog& backlog, QObject* parent)
    : QAbstractListModel(parent), _backlog(backlog), _entries(backlog.Entries()) {
    connect(&backlog, &novel::Backlog::OnAdded, this, [this] {
        // One entry per signal, at the end: with 3 rows the new one is row 3.
        beginInsertRows({}, rowCount(), rowCount());
        _entries = _backlog.Entries();
        endInsertRows();
    });
    connect(&backlog, &novel::Backlog::OnDropped, this, [this](qsizetype oldest) {
        // `oldest` is a count and the last row is inclusive, so dropping 2 removes rows 0 and 1.
        beginRemoveRows({}, 0, int(oldest) - 1);
        _entries = _backlog.Entries();
        endRemoveRows();
    });
    connect(&backlog, &novel::Backlog::OnReplaced, this, [this] {
        // New entries need not match any old row, so the view starts afresh.
        beginResetModel();
        _entries = _backlog.Entries();
        endResetModel();
    });
}

QVariant BacklogRows::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const novel::BacklogEntry& entry = _entries[index.row()];
    switch (role) {
        case Speaker: return entry.speaker;
        case Markup: return entry.text;
        case Options: {
            QVariantList options;
            for (const novel::BacklogOption& option : entry.options) {
                options.append(QVariantMap{{"summary", option.summary}, {"chosen", option.chosen}});
            }
            return options;
        }
        default: return {};
    }
}

QHash<int, QByteArray> BacklogRows::roleNames() const {
    return {{Speaker, "speaker"}, {Markup, "markup"}, {Options, "options"}};
}
