/*
 * Turns a league and the end of its week into the finished texts of the weekly board's head.
 * Update builds them all in one pass and signals once, so a new league, period or language needs a
 * full Update; SetShown changes only the visibility.
 */
#include "screens/leagues/board/LeagueHeader.h"

#include "core/Text.h"
#include "screens/shared/Translate.h"
#include "services/leagues/LeaderboardLeagueVisualsConfiguration.h"
#include "services/leagues/LeaderboardsService.h"

LeagueHeader::LeagueHeader(const LeaderboardsService& service, const LeagueLadder& ladder,
                           const LeaderboardLeagueVisualsConfiguration& visuals, QObject* parent)
    : QObject(parent), _service(service), _ladder(ladder), _visuals(visuals), _look({}, this) {}

void LeagueHeader::SetShown(bool shown) {
    if (_shown == shown) return;
    _shown = shown;
    emit changed();
}

// Retranslate passes the stored members themselves, so the two assignments must stay harmless when
// source and target are the same object.
void LeagueHeader::Update(const LeaderboardLeagueConfig& league, const QString& periodEndUtc) {
    _league = league;
    _periodEndUtc = periodEndUtc;
    _look.InitializeVisuals(&league, _visuals.Get(league.Id), false);

    const bool highest = _ladder.IsHighest(league);
    // The highest league's text receives 30 and 31, the other leagues' text 7 and 10.
    _rulesText = highest ? Format(Translate("Leaderboards/weekly_rule_eternal"), EternalKeptRanks, EternalKeptRanks + 1)
                         : Format(Translate("Leaderboards/weekly_rule_standard"), PromotionLastRank, RelegatedRanks);
    _promotionZoneText = Translate("Leaderboards/promotion_zone");
    _heldZoneText = Translate("Leaderboards/held_zone");
    _nobodyMovesDown = _ladder.IsLowest(league);
    _relegationZoneText = Translate(_nobodyMovesDown ? "Leaderboards/safe_zone" : "Leaderboards/relegation_zone");
    // The highest league needs its own text because Next would return that same league as the
    // reward.
    _promotionRewardText = highest ? Format(Translate("Leaderboards/promotion_reward_eternal"), PromotionLastRank)
                                   : Format(Translate("Leaderboards/promotion_reward_standard"), PromotionLastRank,
                                            LeagueLadder::Name(_ladder.Next(league), _visuals));
    _firstPlaceRewardText = Format(Translate("Leaderboards/first_place_reward"), league.RankOneDiamonds);
    _topPlacesRewardText =
        Format(Translate("Leaderboards/top_places_reward"), PromotionLastRank, league.RankTwoToSevenDiamonds);
    const LeaderboardsService::PeriodTimeParts left = _service.GetPeriodTimeParts(_periodEndUtc);
    // Only days and hours are passed on, so the text carries no minutes.
    _resetTimerText = Format(Translate("Leaderboards/reset_timer"), left.days, left.hours);
    emit changed();
}
