/*
 * Derives a frame tile's state from the bound item, the profile's unlocks and the league
 * configuration. Nothing is cached: each property works out its value when read, so one changed
 * signal refreshes them together.
 */
#include "screens/profile/editor/FramePreviewButton.h"

#include "device/Terms.h"
#include "screens/shared/Translate.h"
#include "services/leagues/LeaderboardsService.h"
#include "services/progress/profile/PlayerProfileService.h"

FramePreviewButton::FramePreviewButton(PlayerProfileService& profile, const LeaderboardsService& leagues,
                                       device::Terms& terms, QObject* parent)
    : PreviewButton(profile, parent), _leagues(leagues) {
    // The texts are translated on every read, so signalling a change is enough to redo them in the
    // new language.
    connect(&terms, &device::Terms::OnLanguageChanged, this, &FramePreviewButton::changed);
}

bool FramePreviewButton::Owned() const {
    return _profile.FrameUnlocked(Item().id);
}

bool FramePreviewButton::Locked() const {
    // A free frame outside the leagues is not locked even when Owned is false; a league reward at
    // price 0 is, until it is unlocked.
    return (Item().isLeagueReward || Item().price > 0) && !Owned();
}

const LeaderboardLeagueConfig* FramePreviewButton::RewardLeague() const {
    return _leagues.Configuration().LeagueOfFrame(Item().id);
}

QString FramePreviewButton::PriceText() const {
    return Item().isLeagueReward ? QString() : PreviewButton::PriceText();
}

QString FramePreviewButton::TipText() const {
    return Open() ? QString() : AboutLeague("Auto/finish_#1_in_{0}_league");
}

QString FramePreviewButton::WonText() const {
    return WonShown() ? AboutLeague("Auto/won_in_{0}_league") : QString();
}

QString FramePreviewButton::AboutLeague(const QString& term) const {
    const LeaderboardLeagueConfig* league = RewardLeague();
    // Without a league there is no name to put in, so the text stays empty.
    return league ? Format(Translate(term), LeagueName(*league)) : QString();
}
