// The head of a public profile: the avatar in its frame, the name, the level, the league with its icon and colour,
// and the bio. The name and the bio are the player's own texts, to be shown as text.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>

#include "screens/profile/public/PublicProfileData.h"
#include "screens/shared/portrait/PlayerPortrait.h"
#include "services/progress/SpriteSource.h"

namespace device {
class Terms;
}
class LeaderboardsService;
struct LeaderboardLeagueVisualsConfiguration;

class PublicProfileHeader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The header is made in C++.")
    Q_PROPERTY(PlayerPortrait* portrait READ Portrait CONSTANT)
    Q_PROPERTY(QString name MEMBER _name NOTIFY changed)
    Q_PROPERTY(int level MEMBER _level NOTIFY changed)
    // Empty for a player in no league.
    Q_PROPERTY(QString league MEMBER _league NOTIFY changed)
    Q_PROPERTY(QColor leagueColor MEMBER _leagueColor NOTIFY changed)
    // Empty while it loads, and for a league without an icon.
    Q_PROPERTY(QString leagueIcon MEMBER _leagueIcon NOTIFY changed)
    // Trimmed; empty when the player wrote none.
    Q_PROPERTY(QString status MEMBER _status NOTIFY changed)
public:
    PublicProfileHeader(PlayerProfileService& profile, const Content& content, const device::Terms& terms,
                        const LeaderboardsService& leagues, const LeaderboardLeagueVisualsConfiguration& looks,
                        QObject* parent);

    PlayerPortrait* Portrait() { return &_portrait; }

    void Render(const PublicProfileData& profile);
    // Nothing of the player before stays in the texts; the portrait is drawn again with the next player's.
    void Clear();
    // The avatar and frame, then the league's icon.
    Task<> LoadImagesAsync(PublicProfileData profile);

signals:
    void changed();

private:
    QString LeagueText(const QString& leagueId) const;

    const device::Terms& _terms;
    const LeaderboardsService& _leagues;
    const LeaderboardLeagueVisualsConfiguration& _looks;
    PlayerPortrait _portrait;
    SpriteSource _icons;
    CancellationSource _iconRequest;
    QString _name;
    int _level = 0;
    QString _league;
    QColor _leagueColor = Qt::white;
    QString _leagueIcon;
    QString _status;
};
