// The debug console's log as a list for its view: the entries of the shown types, oldest first, each with its type,
// message, stack and repeat count. While it follows the log, it does so row by row as entries come, count up and drop
// off the front, so that a reader's place in the list stays; when it follows again, it catches up the same way. It
// follows only once told to. Every type is shown at first.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QVariantList>
#include <array>

#include "core/DebugLog.h"

namespace ui {

class DebugLogModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // Each type, in the order of their values: {type, name, count (entries logged, repeats too), shown}.
    Q_PROPERTY(QVariantList types READ Types NOTIFY typesChanged)
public:
    enum Role { Type = Qt::UserRole, TypeName, Message, Stack, Count };

    explicit DebugLogModel(DebugLog& log, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void ToggleType(int type);
    // Empties the log itself.
    Q_INVOKABLE void Clear();
    // Takes what the log holds now, and from then on whatever the log announces, until it is told to stop.
    void SetFollowing(bool following);
    void Follow();

signals:
    void typesChanged();

private:
    bool Shows(LogType type) const { return _shown & (1 << int(type)); }
    QVariantList Types() const;
    void CountTypes();

    DebugLog& _log;
    std::vector<DebugLogEntry> _rows;
    std::vector<DebugLogEntry> _all;
    // Of each type, by its value.
    std::array<int, std::size(kLogTypes)> _typeCounts{};
    int _shown = ~0;
    bool _following = false;
};

}  // namespace ui
