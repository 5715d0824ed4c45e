// One player in the lists of followers and followed players: the name, cut where a row has no room for it, the level,
// the league, the avatar in its frame, and a follow button for a follower whom the player does not follow back or a
// following button otherwise. A tap on the row opens the player's public profile. The buttons hand the row's player
// to the screen; the follow button stays busy while its answer is awaited, so a second tap sends nothing.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>

#include "core/Flow.h"
#include "screens/shared/portrait/PlayerPortrait.h"
#include "services/social/SocialProfilesService.h"

struct LeaderboardLeagueVisualsConfiguration;
namespace device {
class Terms;
}
namespace novel {
class Navigator;
}

class FollowPlayerBlock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by their screen.")
    // The player's own text, to be shown as text.
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(int level READ Level CONSTANT)
    // Empty without a league.
    Q_PROPERTY(QString leagueText MEMBER _leagueText NOTIFY changed)
    Q_PROPERTY(QColor leagueColor MEMBER _leagueColor NOTIFY changed)
    // A picture of the content, such as "League/twilight"; empty when the league has none.
    Q_PROPERTY(QString leagueIcon MEMBER _leagueIcon CONSTANT)
    Q_PROPERTY(PlayerPortrait* portrait READ Portrait CONSTANT)
    Q_PROPERTY(bool isFollowing READ IsFollowing CONSTANT)
    // False once the player has been blocked.
    Q_PROPERTY(bool shown MEMBER _shown NOTIFY changed)
    Q_PROPERTY(bool busy READ Busy NOTIFY changed)
public:
    static constexpr int MaxPlayerNameLength = 17;

    using FollowAction = std::function<Task<>(SocialPlayerData)>;
    using FollowingAction = std::function<void(const SocialPlayerData&)>;

    FollowPlayerBlock(PlayerProfileService& profile, const LeaderboardLeagueVisualsConfiguration& leagues,
                      device::Terms& terms, const novel::Navigator& navigator, QObject* parent);

    // `leagueName` names the league where its look has no term of its own.
    void Initialize(SocialPlayerData data, QString leagueName, FollowingAction onFollowingClicked,
                    FollowAction onFollowClicked);

    const SocialPlayerData& Player() const { return _player; }
    bool IsShown() const { return _shown; }
    // The public name, and beyond MaxPlayerNameLength units its first ones and "...".
    static QString ShortName(const QString& displayName);
    // The id that names the player to the backend: `id`, or `profileId` where that is blank.
    static QString TargetId(const SocialPlayerData& player);

    Q_INVOKABLE void OpenPublicProfile();
    Q_INVOKABLE void Follow();
    Q_INVOKABLE void OpenUnfollow();
    void HideIfBlocked(const QString& playerId);

signals:
    void changed();

private:
    QString Name() const { return _name; }
    int Level() const { return _player.level; }
    PlayerPortrait* Portrait() { return &_portrait; }
    bool IsFollowing() const { return _player.isFollowing; }
    bool Busy() const { return _following.IsRunning(); }

    Task<> FollowAsync();
    void RefreshLocalizedText();

    const LeaderboardLeagueVisualsConfiguration& _leagues;
    device::Terms& _terms;
    const novel::Navigator& _navigator;
    PlayerPortrait _portrait;
    Flow _following{[this] { emit changed(); }};
    SocialPlayerData _player;
    QString _fallbackLeagueName;
    FollowingAction _followingClicked;
    FollowAction _followClicked;
    QString _name;
    QString _leagueText;
    QColor _leagueColor = Qt::white;
    QString _leagueIcon;
    bool _shown = true;
};
