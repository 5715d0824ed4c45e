/*
 * Holds the one blocker on show and the texts and progress it displays. Show switches the blocker
 * and returns a name only when there is something new to report, while the setters fill in the
 * details separately.
 */
#include "screens/leagues/board/LeaderboardBlockers.h"

#include "core/Text.h"
#include "screens/shared/Translate.h"

LeaderboardBlockers::LeaderboardBlockers(SocialSignInPanel* signInPanel, QObject* parent)
    : QObject(parent), _signInPanel(signInPanel) {}

void LeaderboardBlockers::HideAll() {
    _shown = Blocker::None;
    emit changed();
}

void LeaderboardBlockers::Forget() {
    HideAll();
    _lastShown.clear();
}

std::optional<QString> LeaderboardBlockers::Show(Blocker blocker) {
    _shown = blocker;
    emit changed();
    // Showing None also clears the memory, unlike HideAll: sign-in, HideAll, sign-in reports once,
    // but sign-in, None, sign-in reports twice.
    if (blocker == Blocker::None) {
        _lastShown.clear();
        return std::nullopt;
    }
    // Updated on every showing, even when the name is not reported again.
    if (blocker == Blocker::SignIn) _signInPanel->UpdateState();
    const QString name = NameOf(blocker);
    if (name == _lastShown) return std::nullopt;
    _lastShown = name;
    return name;
}

void LeaderboardBlockers::SetReachLevel(int playerLevel, int minLevel, int have, int needed) {
    _minLevel = minLevel;
    // 150 of 600 gives 0.25; a need of zero counts as fully reached, which avoids dividing by
    // zero.
    _levelProgress = needed > 0 ? double(have) / needed : 1;
    _levelProgressText = Format(Translate("Leaderboards/reach_level_progress"), playerLevel, have, needed);
    emit changed();
}

void LeaderboardBlockers::SetEarnExperience(const QString& leagueName) {
    _earnXpTitle = Format(Translate("Leaderboards/earn_xp_title"), leagueName);
    emit changed();
}

QString LeaderboardBlockers::NameOf(Blocker blocker) {
    switch (blocker) {
        case Blocker::SignIn: return "sign_in";
        case Blocker::ReachLevel: return "reach_level";
        case Blocker::EarnExperience: return "earn_experience";
        case Blocker::FindFriends: return "find_friends";
        case Blocker::None: break;
    }
    return {};
}
