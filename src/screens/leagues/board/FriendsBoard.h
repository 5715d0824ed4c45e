// The friends board: the player and their friends, ranked as the social graph gives them. Whether the player has a
// friend is known once a load has come back.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "screens/leagues/board/BoardRows.h"

class FriendsBoard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The leaderboards make it.")
    Q_PROPERTY(BoardRows* rows READ Rows CONSTANT)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
public:
    // `refreshed` follows every load, however it ended.
    FriendsBoard(const RowParts& parts, SocialProfilesService& social, Flow& loading, std::function<void()> refreshed,
                 QObject* parent);

    BoardRows* Rows() { return &_rows; }
    // Some row of the last good load is another player's.
    bool HasFriends() const { return _hasFriends; }
    // A load has come back since the board was made or forgotten.
    bool IsKnown() const { return _known; }
    // For another player's account: until a load comes back, their friends are not known.
    void Forget();
    bool IsLoading() const { return _friendsLoading.IsRunning(); }

    // Loads when `force` or nothing is drawn; returns at once while a load runs.
    void Refresh(bool force);

signals:
    void changed();

private:
    Task<> RefreshFriendsAsync();
    void HandlePlayerBlocked(const QString& playerId);

    const RowParts& _parts;
    SocialProfilesService& _social;
    Flow& _loading;
    const std::function<void()> _refreshed;
    Flow _friendsLoading{[this] { emit changed(); }};
    BoardRows _rows{this};
    bool _hasFriends = false;
    bool _known = false;
};
