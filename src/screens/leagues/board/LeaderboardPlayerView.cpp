/*
 * Turns a leaderboard entry into the texts, colours and pictures of one row. Initialize stores the
 * entry and the layout flags first, then derives the rest from them, so the same row can be filled
 * again. Later changes redo only their own part: a new profile redraws name and portrait, a new
 * language the level and league texts.
 */
#include "screens/leagues/board/LeaderboardPlayerView.h"

#include "core/Log.h"
#include "core/Text.h"
#include "screens/leagues/GroupedNumber.h"
#include "screens/shared/SharedLinks.h"
#include "services/foundation/StringExtensions.h"
#include "services/player/PlayerState.h"
#include "ui/widgets/ToastUI.h"

namespace {

constexpr auto kEllipsis = "...";

double TopRankOutlineAlpha(int rank) {
    switch (rank) {
        case 1: return 1.0;
        case 2: return 0.7;
        case 3: return 0.5;
        // Other places get no outline, even when the caller asks for one.
        default: return 0;
    }
}

}  // namespace

LeaderboardPlayerView::LeaderboardPlayerView(const RowParts& parts, QObject* parent)
    : QObject(parent), _parts(parts), _portrait(parts.profile, this) {
    // Each row listens for itself, so a language change needs no redraw of the board.
    connect(&parts.terms, &device::Terms::OnLanguageChanged, this, &LeaderboardPlayerView::RefreshLocalizedText);
}

void LeaderboardPlayerView::Initialize(LeaderboardEntryData entry, Look look, bool showLeagueView,
                                       bool useTopRankOutline, bool useFooterFormatting) {
    _entry = std::move(entry);
    _look = look;
    _showLeague = showLeagueView;
    _footer = useFooterFormatting;
    // A reused row forgets its last entry's state: it is visible again and has no zone label until
    // SetZoneBelow is called.
    _shown = true;
    _zoneBelow = Zone::NoZone;
    _rankText = _footer ? "#" + GroupedNumber(_entry.rank) : QString::number(_entry.rank);
    _xpText = GroupedNumber(_entry.xp);
    const LeaderboardLeagueVisual* visual = _parts.leagueVisuals.Get(_entry.leagueId);
    _leagueIcon = visual ? visual->smallIcon : QString();
    _outlineAlpha = useTopRankOutline ? TopRankOutlineAlpha(_entry.rank) : 0;
    // Both calls read the entry and the footer flag, so they come after those are set.
    DrawProfile();
    RefreshLocalizedText();
}

void LeaderboardPlayerView::SetZoneBelow(Zone zone) {
    _zoneBelow = zone;
    emit changed();
}

bool LeaderboardPlayerView::IsOwn() const {
    return IsCurrentPlayer(_parts, _entry);
}

void LeaderboardPlayerView::RefreshCurrentPlayerProfile() {
    if (!IsOwn()) return;
    _parts.social.ApplyOwnProfile(_entry);
    DrawProfile();
}

void LeaderboardPlayerView::HideIfBlocked(const QString& playerId) {
    // An entry without an id never matches, so an empty id cannot hide such rows.
    if (playerId.isEmpty() || playerId != _entry.playerId) return;
    _shown = false;
    emit changed();
}

QString LeaderboardPlayerView::TruncateName(const QString& value, int maxLength) {
    if (value.size() <= maxLength) return value;
    // The dots count towards the limit: the footer's 18 leave at most 15 for the name, the usual
    // 26 leave 23.
    const qsizetype kept = maxLength - QString(kEllipsis).size();
    return value.left(StringExtensions::WholeUnits(value, kept)) + kEllipsis;
}

void LeaderboardPlayerView::OpenPublicProfile() {
    // The own row is ruled out before the privacy check, so a player with a private profile gets
    // no toast on their own row.
    if (_entry.playerId.isEmpty() || IsOwn()) return;
    if (_entry.isPrivate) {
        ToastUI::ShowLocalized("Auto/this_is_private_profile");
        return;
    }
    if (auto* profile = _parts.navigator.Find<IPublicProfileUI>()) profile->Show(_entry.playerId);
}

// The portrait is loaded anew for every entry; a load for the one before is dropped.
void LeaderboardPlayerView::DrawProfile() {
    // The footer flag is kept from Initialize, so a later profile refresh cuts the name to the
    // same length.
    const int maxLength = _footer ? FooterNameMaxLength : DefaultNameMaxLength;
    _name = TruncateName(PlayerState::GetPublicPlayerName(_entry.username), maxLength);
    LoadPortraitAsync();
    emit changed();
}

Task<> LeaderboardPlayerView::LoadPortraitAsync() {
    // The caller does not wait for this task, so a failure is caught and logged here; the row
    // keeps its texts.
    try {
        co_await _portrait.LoadOrFirstAsync(_entry.avatarId, _entry.frameId);
    } catch (const std::exception& error) {
        Log::Warning(QString("Failed to load leaderboard player avatar/frame: ") + error.what());
    }
}

void LeaderboardPlayerView::RefreshLocalizedText() {
    _levelText = Format(_parts.terms.Translate("Auto/level"), _entry.playerLevel);
    const LeaderboardLeagueVisual* visual = _parts.leagueVisuals.Get(_entry.leagueId);
    const bool named = visual && !visual->localizationKey.isEmpty();
    // A league without a visual or a text key shows its raw id; without a visual the colour is
    // white.
    _leagueText = named ? _parts.terms.Translate(visual->localizationKey) : _entry.leagueId;
    _leagueColor = visual ? visual->titleColor.ToQColor() : QColor(Qt::white);
    emit changed();
}
