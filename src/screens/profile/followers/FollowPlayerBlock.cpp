/*
 * Turns one player's data into the texts, colour and pictures of a row. Initialize stores the data
 * before it looks anything up, since league and portrait are read from the stored player; a change
 * of language later repeats only the league's text and colour. Taps leave through the stored
 * callbacks or the navigator. A block merely hides the row, whose object lives on until its list
 * replaces it.
 */
#include "screens/profile/followers/FollowPlayerBlock.h"

#include "device/Terms.h"
#include "novel/uis/Navigator.h"
#include "screens/shared/SharedLinks.h"
#include "services/foundation/StringExtensions.h"
#include "services/leagues/LeaderboardLeagueVisualsConfiguration.h"
#include "services/player/PlayerState.h"
#include "services/progress/profile/PlayerProfileService.h"

FollowPlayerBlock::FollowPlayerBlock(PlayerProfileService& profile,
                                     const LeaderboardLeagueVisualsConfiguration& leagues, device::Terms& terms,
                                     const novel::Navigator& navigator, QObject* parent)
    : QObject(parent), _leagues(leagues), _terms(terms), _navigator(navigator), _portrait(profile, this) {
    connect(&terms, &device::Terms::OnLanguageChanged, this, &FollowPlayerBlock::RefreshLocalizedText);
}

void FollowPlayerBlock::Initialize(SocialPlayerData data, QString leagueName, FollowingAction onFollowingClicked,
                                   FollowAction onFollowClicked) {
    _player = std::move(data);
    _fallbackLeagueName = std::move(leagueName);
    _followingClicked = std::move(onFollowingClicked);
    _followClicked = std::move(onFollowClicked);
    _name = ShortName(_player.displayName);
    _portrait.LoadOrFirstAsync(_player.avatarId, _player.frameId);
    const LeaderboardLeagueVisual* visual = _leagues.Get(_player.leagueId);
    _leagueIcon = visual ? visual->smallIcon : QString();
    RefreshLocalizedText();
}

QString FollowPlayerBlock::ShortName(const QString& displayName) {
    const QString name = PlayerState::GetPublicPlayerName(displayName);
    // A name of 17 units stays whole, while one of 18 is cut and gains three dots, which come on
    // top of the limit.
    if (name.size() <= MaxPlayerNameLength) return name;
    return name.left(StringExtensions::WholeUnits(name, MaxPlayerNameLength)) + "...";
}

QString FollowPlayerBlock::TargetId(const SocialPlayerData& player) {
    // An id made of spaces counts as missing; any other is returned as it came, untrimmed.
    return player.id.trimmed().isEmpty() ? player.profileId : player.id;
}

void FollowPlayerBlock::RefreshLocalizedText() {
    const LeaderboardLeagueVisual* visual = _leagues.Get(_player.leagueId);
    const bool named = visual && !visual->localizationKey.isEmpty();
    const QString term = named ? _terms.Translate(visual->localizationKey) : QString();
    // A league without a look, a look without a key and a key without a translation all end at the
    // name given to Initialize.
    _leagueText = term.isEmpty() ? _fallbackLeagueName : term;
    _leagueColor = visual ? visual->titleColor.ToQColor() : QColor(Qt::white);
    emit changed();
}

void FollowPlayerBlock::OpenPublicProfile() {
    const QString id = TargetId(_player);
    if (id.isEmpty()) return;
    if (auto* profile = _navigator.Find<IPublicProfileUI>()) profile->Show(id);
}

void FollowPlayerBlock::Follow() {
    FollowAsync();
}

Task<> FollowPlayerBlock::FollowAsync() {
    // Held until the coroutine ends, so the button stays busy through the request and also through
    // the reload that the screen's action awaits after a success.
    const auto running = _following.TryEnter();
    if (!running || !_followClicked) co_return;
    co_await _followClicked(_player);
}

void FollowPlayerBlock::OpenUnfollow() {
    if (_followingClicked) _followingClicked(_player);
}

void FollowPlayerBlock::HideIfBlocked(const QString& playerId) {
    // The test for an empty id matters: without it, an empty argument would hide each player whose
    // id or profileId is empty.
    if (playerId.isEmpty() || (playerId != _player.id && playerId != _player.profileId)) return;
    _shown = false;
    emit changed();
}
