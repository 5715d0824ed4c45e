// What stands in front of the weekly board until the player may use it, the first that applies of: a sign-in with a
// social network, the leagues' level, some league experience this week and, on the friends tab, a friend. It shows one
// at a time and remembers the last it has reported, so that the same blocker coming again is not reported twice.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "screens/account/SocialSignInPanel.h"

class LeaderboardBlockers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The leaderboards make it.")
    Q_PROPERTY(Blocker shown MEMBER _shown NOTIFY changed)
    Q_PROPERTY(SocialSignInPanel* signInPanel READ SignInPanel CONSTANT)
    // Of the reach-level blocker: the level that opens the leagues, and the way there, from 0 to 1.
    Q_PROPERTY(int minLevel MEMBER _minLevel NOTIFY changed)
    Q_PROPERTY(double levelProgress MEMBER _levelProgress NOTIFY changed)
    Q_PROPERTY(QString levelProgressText MEMBER _levelProgressText NOTIFY changed)
    // Of the earn-experience blocker, with the name of the player's league.
    Q_PROPERTY(QString earnXpTitle MEMBER _earnXpTitle NOTIFY changed)
public:
    enum class Blocker { None, SignIn, ReachLevel, EarnExperience, FindFriends };
    Q_ENUM(Blocker)

    // The panel is the screen's own, of the place "leaderboard".
    LeaderboardBlockers(SocialSignInPanel* signInPanel, QObject* parent);

    SocialSignInPanel* SignInPanel() { return _signInPanel; }
    Blocker Shown() const { return _shown; }

    // Keeps what was reported last.
    void HideAll();
    // The same, and forgets it.
    void Forget();
    // The analytics' name of the blocker when it is another than the one reported last, which it then becomes.
    std::optional<QString> Show(Blocker blocker);
    // The name of the one reported last; empty when forgotten.
    const QString& LastShown() const { return _lastShown; }

    // `needed` is the lifetime experience at which `minLevel` is reached, and `have` the player's, at most that.
    void SetReachLevel(int playerLevel, int minLevel, int have, int needed);
    void SetEarnExperience(const QString& leagueName);

    static QString NameOf(Blocker blocker);

signals:
    void changed();

private:
    SocialSignInPanel* _signInPanel;
    Blocker _shown = Blocker::None;
    QString _lastShown;
    int _minLevel = 0;
    double _levelProgress = 0;
    QString _levelProgressText;
    QString _earnXpTitle;
};
