// One league drawn in its own look: the large icon, the block's gradient and outline, the name in the league's colour,
// a mark when it is the player's league, and the diamonds that its first place and its next places up to the
// promotion line earn. The rules popup shows one for each league, and the own profile shows the player's league in
// one, with the place after the name. Its owner fills it and fills it again when the language changes.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>

struct LeaderboardLeagueConfig;
struct LeaderboardLeagueVisual;

class LeaderboardInfoLeagueView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by their screen.")
    Q_PROPERTY(QString leagueId READ LeagueId CONSTANT)
    Q_PROPERTY(bool shown MEMBER _shown NOTIFY changed)
    // A picture of the content, such as "League/twilight"; empty for none.
    Q_PROPERTY(QString icon MEMBER _icon NOTIFY changed)
    // Drawn over a plain surface: transparent where the league's look gives no gradient or no outline.
    Q_PROPERTY(QColor gradientStart MEMBER _gradientStart NOTIFY changed)
    Q_PROPERTY(QColor gradientEnd MEMBER _gradientEnd NOTIFY changed)
    Q_PROPERTY(QColor outlineColor MEMBER _outlineColor NOTIFY changed)
    // The player's league: the active outline and the mark show.
    Q_PROPERTY(bool current MEMBER _current NOTIFY changed)
    Q_PROPERTY(QString titleText MEMBER _titleText NOTIFY changed)
    Q_PROPERTY(QColor titleColor MEMBER _titleColor NOTIFY changed)
    // Both empty until the rewards are filled in.
    Q_PROPERTY(QString rankOneRewardText MEMBER _rankOneRewardText NOTIFY changed)
    Q_PROPERTY(QString topRewardText MEMBER _topRewardText NOTIFY changed)
public:
    // Owners that show one league at a time leave the id empty.
    explicit LeaderboardInfoLeagueView(QString leagueId = {}, QObject* parent = nullptr);

    const QString& LeagueId() const { return _leagueId; }
    bool IsShown() const { return _shown; }
    void SetVisible(bool visible);

    // The look and the title, then the rewards. Without a league nothing changes.
    void Initialize(const LeaderboardLeagueConfig* league, const LeaderboardLeagueVisual* visual, bool isCurrentLeague);
    // The look and the title only, the title followed by `titleSuffix`. Without a visual the row is plain, without
    // an icon, and its title white.
    void InitializeVisuals(const LeaderboardLeagueConfig* league, const LeaderboardLeagueVisual* visual,
                           bool isCurrentLeague, const QString& titleSuffix = {});

    // The visual's term of the league's name, or the fallback term with the configured display name.
    static QString LeagueTitle(const LeaderboardLeagueConfig& league, const LeaderboardLeagueVisual* visual);

signals:
    void changed();

private:
    void ApplyLook(const LeaderboardLeagueVisual* visual);

    QString _leagueId;
    bool _shown = true;
    QString _icon;
    QColor _gradientStart = Qt::transparent;
    QColor _gradientEnd = Qt::transparent;
    QColor _outlineColor = Qt::transparent;
    bool _current = false;
    QString _titleText;
    QColor _titleColor = Qt::white;
    QString _rankOneRewardText;
    QString _topRewardText;
};
