// One of the two lists of the followers screen: the players of its last good load, which stay when a later load
// fails, and a row for each. Until a load has succeeded it is neither empty nor filled, and a failed one shows as such.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "screens/profile/followers/FollowPlayerBlock.h"

class FollowList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists belong to their screen.")
    Q_PROPERTY(QList<QObject*> rows READ Rows NOTIFY rowsChanged)
    // The players of the last good load.
    Q_PROPERTY(int count READ Count NOTIFY changed)
    Q_PROPERTY(bool loaded MEMBER _loaded NOTIFY changed)
    // Loaded, with no row shown.
    Q_PROPERTY(bool empty READ Empty NOTIFY changed)
    // The last load failed, and none has succeeded before it.
    Q_PROPERTY(bool failed READ Failed NOTIFY changed)
public:
    explicit FollowList(QObject* parent) : QObject(parent) {}

    const QList<SocialPlayerData>& Players() const { return _players; }
    int Count() const { return int(_players.size()); }

    // The answer of a load: the players, or none when it failed.
    void Take(std::optional<QList<SocialPlayerData>> players);
    // In place of the rows shown so far, which go.
    void SetRows(QList<FollowPlayerBlock*> rows);
    void HideBlocked(const QString& playerId);

signals:
    void rowsChanged();
    void changed();

private:
    QList<QObject*> Rows() const { return {_rows.begin(), _rows.end()}; }
    bool Empty() const;
    bool Failed() const { return _lastFailed && !_loaded; }

    QList<SocialPlayerData> _players;
    QList<FollowPlayerBlock*> _rows;
    bool _loaded = false;
    bool _lastFailed = false;
};
