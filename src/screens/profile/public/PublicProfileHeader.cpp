/*
 * Turns a player's profile into the texts, colour and pictures that the screen binds to.
 * `Render()` sets the texts at once, while `LoadImagesAsync()` fetches the portrait and then the
 * league's icon; neither writes what the other does. Both `Clear()` and a new load renew the
 * icon's request, which is how a late icon is dropped.
 */
#include "screens/profile/public/PublicProfileHeader.h"

#include "device/Terms.h"
#include "services/leagues/LeaderboardLeagueVisualsConfiguration.h"
#include "services/leagues/LeaderboardsService.h"
#include "services/player/PlayerState.h"

PublicProfileHeader::PublicProfileHeader(PlayerProfileService& profile, const Content& content,
                                         const device::Terms& terms, const LeaderboardsService& leagues,
                                         const LeaderboardLeagueVisualsConfiguration& looks, QObject* parent)
    : QObject(parent),
      _terms(terms),
      _leagues(leagues),
      _looks(looks),
      _portrait(profile, this),
      // The looks name their icons by their whole path in the content.
      _icons(content, {}) {}

void PublicProfileHeader::Render(const PublicProfileData& profile) {
    _name = PlayerState::GetPublicPlayerName(profile.name);
    _level = profile.level;
    _league = LeagueText(profile.leagueId);
    // A league without a look gets a white title, the same colour that `Clear()` sets.
    const LeaderboardLeagueVisual* look = _looks.Get(profile.leagueId);
    _leagueColor = look ? look->titleColor.ToQColor() : QColor(Qt::white);
    _status = profile.status.trimmed();
    emit changed();
}

void PublicProfileHeader::Clear() {
    _iconRequest.Renew();
    _name.clear();
    _level = 0;
    _league.clear();
    _leagueColor = Qt::white;
    _leagueIcon.clear();
    _status.clear();
    emit changed();
}

// The profile is taken by value because the coroutine reads it again after its first wait, when
// the caller's own may be gone.
Task<> PublicProfileHeader::LoadImagesAsync(PublicProfileData profile) {
    const auto request = _iconRequest.Renew();
    _leagueIcon.clear();
    emit changed();
    co_await _portrait.LoadAsync(profile.avatarId, profile.frameId);
    const LeaderboardLeagueVisual* look = _looks.Get(profile.leagueId);
    if (!look || look->smallIcon.isEmpty()) co_return;
    const novel::Picture icon = co_await _icons.GetSpriteAsync(look->smallIcon);
    // A later load or a `Clear()` during the wait has cancelled this token; writing the icon now
    // would put it beside another player's name.
    if (request.IsCancelled()) co_return;
    _leagueIcon = icon.url;
    emit changed();
}

// The league's own term, else its name in the leaderboards' configuration, else its id as it came.
QString PublicProfileHeader::LeagueText(const QString& leagueId) const {
    if (leagueId.isEmpty()) return {};
    const QString term = "Leaderboards/" + leagueId;
    if (_terms.Has(term)) return _terms.Translate(term);
    const QList<LeaderboardLeagueConfig>& leagues = _leagues.Configuration().Leagues;
    const auto league = std::ranges::find(leagues, leagueId, &LeaderboardLeagueConfig::Id);
    // The end test comes first, so `DisplayName` is read only from a league that was found.
    return league == leagues.end() || league->DisplayName.isEmpty() ? leagueId : league->DisplayName;
}
