// The rows of one board as last drawn, which stay when a later load fails. Until a load has succeeded the board is
// neither drawn nor empty, and a failed load before that shows as such.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "screens/leagues/board/LeaderboardPlayerView.h"

class BoardRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to their board.")
    Q_PROPERTY(QList<QObject*> rows READ RowObjects NOTIFY rowsChanged)
    Q_PROPERTY(bool drawn MEMBER _drawn NOTIFY changed)
    // Drawn, with no row shown.
    Q_PROPERTY(bool empty READ Empty NOTIFY changed)
    // The last load failed, and no row is left from before.
    Q_PROPERTY(bool failed READ Failed NOTIFY changed)
public:
    explicit BoardRows(QObject* parent) : QObject(parent) {}

    const QList<LeaderboardPlayerView*>& Rows() const { return _rows; }
    // The rows shown so far go.
    void Draw(QList<LeaderboardPlayerView*> rows);
    bool IsDrawn() const { return _drawn; }
    // The next refresh draws again; the rows stay meanwhile.
    void ForgetDrawn();
    void SetFailed(bool failed);

    void HideBlocked(const QString& playerId);
    // Some row shown is another player's than the own.
    bool ShowsOtherPlayer() const;
    void RefreshCurrentPlayerRows();

signals:
    void rowsChanged();
    void changed();

private:
    QList<QObject*> RowObjects() const { return {_rows.begin(), _rows.end()}; }
    bool Empty() const;
    bool Failed() const { return _failed && _rows.isEmpty(); }

    QList<LeaderboardPlayerView*> _rows;
    bool _drawn = false;
    bool _failed = false;
};
