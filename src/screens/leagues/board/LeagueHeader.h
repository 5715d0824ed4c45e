// The head of the weekly board: the league in its own look, how its week moves players, the labels of its three zones,
// what the first places earn and how long the week has left. The numbers of the rules are those of every group, not
// the configuration's: places 1 to 7 move up and from 21 down, and the highest league keeps its first 30. The time
// left is counted when the texts are drawn, and stands still while the screen is open.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "screens/leagues/board/LeagueLadder.h"
#include "screens/leagues/look/LeaderboardInfoLeagueView.h"

class LeaderboardsService;

class LeagueHeader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weekly board makes it.")
    Q_PROPERTY(bool shown MEMBER _shown NOTIFY changed)
    Q_PROPERTY(LeaderboardInfoLeagueView* league READ League CONSTANT)
    Q_PROPERTY(QString rulesText MEMBER _rulesText NOTIFY changed)
    Q_PROPERTY(QString promotionZoneText MEMBER _promotionZoneText NOTIFY changed)
    Q_PROPERTY(QString heldZoneText MEMBER _heldZoneText NOTIFY changed)
    // In the lowest league nobody moves down: the label says so, and the last places are drawn as held ones.
    Q_PROPERTY(QString relegationZoneText MEMBER _relegationZoneText NOTIFY changed)
    Q_PROPERTY(bool nobodyMovesDown MEMBER _nobodyMovesDown NOTIFY changed)
    Q_PROPERTY(QString promotionRewardText MEMBER _promotionRewardText NOTIFY changed)
    Q_PROPERTY(QString firstPlaceRewardText MEMBER _firstPlaceRewardText NOTIFY changed)
    Q_PROPERTY(QString topPlacesRewardText MEMBER _topPlacesRewardText NOTIFY changed)
    Q_PROPERTY(QString resetTimerText MEMBER _resetTimerText NOTIFY changed)
public:
    static constexpr int PromotionLastRank = 7;
    static constexpr int RelegationFirstRank = 21;
    // Of the highest league: these places stay, the next go down.
    static constexpr int EternalKeptRanks = 30;
    // What the rules say moves down in the other leagues.
    static constexpr int RelegatedRanks = 10;

    LeagueHeader(const LeaderboardsService& service, const LeagueLadder& ladder,
                 const LeaderboardLeagueVisualsConfiguration& visuals, QObject* parent);

    void SetShown(bool shown);
    // `periodEndUtc` is the loaded state's; without one the week's end is the device's count.
    void Update(const LeaderboardLeagueConfig& league, const QString& periodEndUtc);
    // Again in the language the player has chosen since.
    void Retranslate() { Update(_league, _periodEndUtc); }
    const LeaderboardLeagueConfig& Displayed() const { return _league; }

signals:
    void changed();

private:
    LeaderboardInfoLeagueView* League() { return &_look; }

    const LeaderboardsService& _service;
    const LeagueLadder& _ladder;
    const LeaderboardLeagueVisualsConfiguration& _visuals;
    LeaderboardInfoLeagueView _look;
    LeaderboardLeagueConfig _league;
    QString _periodEndUtc;
    bool _shown = false;
    QString _rulesText;
    QString _promotionZoneText;
    QString _heldZoneText;
    QString _relegationZoneText;
    bool _nobodyMovesDown = false;
    QString _promotionRewardText;
    QString _firstPlaceRewardText;
    QString _topPlacesRewardText;
    QString _resetTimerText;
};
