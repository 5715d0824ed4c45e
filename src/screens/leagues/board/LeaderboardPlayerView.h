// One player on a board: the place, the name cut where the row has no room for it, the level, the experience the
// board ranks by, the league where the board shows it, and the avatar in its frame. A tap opens the player's public
// profile; a private one shows a toast instead, and the player's own row does nothing. A row shows one entry at a
// time and is filled again in place, so that the pictures of an earlier entry never come late over a later one.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>

#include "screens/leagues/board/RowParts.h"
#include "screens/shared/portrait/PlayerPortrait.h"
#include "services/leagues/LeaderboardRecords.h"

class LeaderboardPlayerView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by their board.")
    Q_PROPERTY(Look look MEMBER _look NOTIFY changed)
    Q_PROPERTY(QString rankText MEMBER _rankText NOTIFY changed)
    Q_PROPERTY(int rank READ Rank NOTIFY changed)
    // The player's own text, to be shown as text.
    Q_PROPERTY(QString name MEMBER _name NOTIFY changed)
    Q_PROPERTY(QString levelText MEMBER _levelText NOTIFY changed)
    Q_PROPERTY(QString xpText MEMBER _xpText NOTIFY changed)
    Q_PROPERTY(bool leagueShown MEMBER _showLeague NOTIFY changed)
    Q_PROPERTY(QString leagueText MEMBER _leagueText NOTIFY changed)
    Q_PROPERTY(QColor leagueColor MEMBER _leagueColor NOTIFY changed)
    // A picture of the content, such as "League/twilight"; empty when the league has none.
    Q_PROPERTY(QString leagueIcon MEMBER _leagueIcon NOTIFY changed)
    // How strongly the outline of the first three places shows; 0 for the others and on the weekly board.
    Q_PROPERTY(double outlineAlpha MEMBER _outlineAlpha NOTIFY changed)
    Q_PROPERTY(PlayerPortrait* portrait READ Portrait CONSTANT)
    // False once the player has been blocked.
    Q_PROPERTY(bool shown MEMBER _shown NOTIFY changed)
    // The zone whose label follows this row on the weekly board.
    Q_PROPERTY(Zone zoneBelow MEMBER _zoneBelow NOTIFY changed)
public:
    // How the row is drawn: the weekly board's first place and its three zones, the player's own row, the first three
    // and the other places of the all-time and friends boards, and the own row pinned under the all-time board.
    enum class Look { First, Promotion, Held, Relegation, Current, Top, Common, Footer };
    Q_ENUM(Look)
    enum class Zone { NoZone, HeldZone, RelegationZone };
    Q_ENUM(Zone)

    static constexpr int DefaultNameMaxLength = 26;
    static constexpr int FooterNameMaxLength = 18;

    LeaderboardPlayerView(const RowParts& parts, QObject* parent);

    // The footer writes the place as "#1,234" and cuts the name shorter.
    void Initialize(LeaderboardEntryData entry, Look look, bool showLeagueView, bool useTopRankOutline,
                    bool useFooterFormatting);
    void SetZoneBelow(Zone zone);

    const LeaderboardEntryData& Entry() const { return _entry; }
    bool IsShown() const { return _shown; }
    bool IsOwn() const;
    // After the player has changed their name, avatar or frame: the own row shows them.
    void RefreshCurrentPlayerProfile();
    void HideIfBlocked(const QString& playerId);

    // The name whole up to `maxLength` characters, else its start and "..." in that many.
    static QString TruncateName(const QString& value, int maxLength);

    Q_INVOKABLE void OpenPublicProfile();

signals:
    void changed();

private:
    int Rank() const { return _entry.rank; }
    PlayerPortrait* Portrait() { return &_portrait; }

    void DrawProfile();
    Task<> LoadPortraitAsync();
    void RefreshLocalizedText();

    const RowParts& _parts;
    PlayerPortrait _portrait;
    LeaderboardEntryData _entry;
    Look _look = Look::Common;
    Zone _zoneBelow = Zone::NoZone;
    bool _showLeague = false;
    bool _footer = false;
    bool _shown = true;
    QString _rankText;
    QString _name;
    QString _levelText;
    QString _xpText;
    QString _leagueText;
    QColor _leagueColor = Qt::white;
    QString _leagueIcon;
    double _outlineAlpha = 0;
};
