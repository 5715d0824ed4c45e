// The engine's backlog as rows for a view, oldest first. It follows the backlog as lines and choices come and go.
#pragma once

#include <QAbstractListModel>

#include "novel/state/Backlog.h"

class BacklogRows : public QAbstractListModel {
    Q_OBJECT
public:
    // `options` is empty for a line, and otherwise a list of {summary, chosen}.
    enum Role { Speaker = Qt::UserRole, Markup, Options };

    explicit BacklogRows(const novel::Backlog& backlog, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(_entries.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    const novel::Backlog& _backlog;
    // A copy of the backlog's entries, which later changes leave as it was, so that the rows change only between begin
    // and end.
    novel::BacklogEntries _entries;
};
