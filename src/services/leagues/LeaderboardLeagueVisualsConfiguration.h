// How each league looks wherever it is shown: the player rows, the profiles, the boards and the week's results.
#pragma once

#include "services/foundation/Gradient.h"

struct LeaderboardLeagueVisual {
    // The league's `Id` in the leaderboards configuration.
    QString id;
    // Pictures under content, such as "League/twilight": the icon of rows, and the one of headers and blocks.
    QString smallIcon;
    QString largeIcon;
    // The term of the league's name; may be empty.
    QString localizationKey;
    std::optional<Gradient> blockGradient = Gradient();
    Color outlineColor;
    Color titleColor;
    JSON_MEMBERS(id, smallIcon, largeIcon, localizationKey, blockGradient, outlineColor, titleColor)
};

struct LeaderboardLeagueVisualsConfiguration {
    static constexpr auto kName = "LeaderboardLeagueVisualsConfiguration";

    QList<LeaderboardLeagueVisual> leagues;
    JSON_MEMBERS(leagues)

    // The first look of that league, the case of the id aside; null when none matches.
    const LeaderboardLeagueVisual* Get(const QString& leagueId) const;
};
