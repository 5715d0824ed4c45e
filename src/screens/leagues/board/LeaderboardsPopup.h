// The leaderboards: the week's board of the player's league group, beside the player's friends, on the left page, and
// the all-time board on the right. The own profile, the followers and the reward menu open it.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/ManagedUI.h"

class LeaderboardsPopup : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
public:
    LeaderboardsPopup();

    // Opens on the board shown last, and loads it again.
    void Show() override;
    Q_INVOKABLE void CloseLeaderboards();
};
