/*
 * Turns the result of a finished week into the ready texts, colours and flags of one page. Of
 * first settles the state and from it the kind of page, then finds the league the player comes
 * from and the one they go to, since nearly every text names one or both. After the fields common
 * to all pages it fills only those of the chosen kind, and the others keep their defaults.
 */
#include "screens/leagues/results/WeekResultPage.h"

#include "core/Text.h"
#include "screens/leagues/GroupedNumber.h"
#include "screens/shared/Translate.h"
#include "services/leagues/LeaderboardLeagueVisualsConfiguration.h"
#include "services/leagues/LeaderboardsConfiguration.h"
#include "services/progress/profile/PlayerProfileConfiguration.h"

namespace {

using Leagues = QList<LeaderboardLeagueConfig>;

// The league of that id, the case aside; else the lowest. Null only without leagues.
const LeaderboardLeagueConfig* LeagueOf(const Leagues& leagues, const QString& id) {
    if (leagues.isEmpty()) return nullptr;
    const auto league = std::ranges::find_if(leagues, [&](const LeaderboardLeagueConfig& league) {
        return league.Id.compare(id, Qt::CaseInsensitive) == 0;
    });
    // The returned pointer, here and above, points into the given list, so it is valid only as
    // long as that list is unchanged.
    return league == leagues.end() ? &leagues.first() : &*league;
}

// A relegation made up on the device (with no week and no next league) came from the league above its own.
const LeaderboardLeagueConfig* SourceOf(const LeaderboardResultData& result, const Leagues& leagues,
                                        const LeaderboardLeagueConfig* destination) {
    // In every other case the result's own league is the one the week was played in.
    if (!result.demoted || !result.nextLeagueId.isEmpty() || !result.weekKey.isEmpty())
        return LeagueOf(leagues, result.leagueId);
    // The list runs from the lowest league up, so the next entry is the league above. With three
    // leagues, a destination at index 1 gives index 2, and one at index 2 has none above and gives
    // itself. The destination comes from this same list, so the search finds it.
    const auto above = std::ranges::find(leagues, destination->Id, &LeaderboardLeagueConfig::Id) + 1;
    return above >= leagues.end() ? &leagues.last() : &*above;
}

QString NameOf(const LeaderboardLeagueConfig* league, const LeaderboardLeagueVisualsConfiguration& looks) {
    if (!league) return {};
    const LeaderboardLeagueVisual* look = looks.Get(league->Id);
    // A look without a term, or a term that translates to nothing, falls back to the configured
    // display name.
    const QString name = look && !look->localizationKey.isEmpty() ? Translate(look->localizationKey) : QString();
    return name.isEmpty() ? league->DisplayName : name;
}

// A missing league equals nothing, not even another missing one.
bool SameLeague(const LeaderboardLeagueConfig* one, const LeaderboardLeagueConfig* other) {
    return one && other && one->Id.compare(other->Id, Qt::CaseInsensitive) == 0;
}

const char* TitleTerm(WeekResultState state) {
    switch (state) {
        case WeekResultState::Promoted: return "Auto/promoted!";
        case WeekResultState::Held: return "Auto/you_held_your_league!";
        case WeekResultState::Relegated: return "Auto/new_week_fresh_start";
    }
    return "";
}

// Each sentence is formatted with the same arguments: {0} is the rank, {1} the league of the past
// week and {2} the league of the next. A sentence uses only those it needs, so their order must
// stay the same for all three.
const char* SummaryTerm(WeekResultState state) {
    switch (state) {
        case WeekResultState::Promoted: return "Auto/you_finished_#{0}_in_{1}.";
        case WeekResultState::Held: return "Auto/you_finished_#{0}_in_{1}_and_stay_here_next_week.";
        case WeekResultState::Relegated: return "Auto/you_finished_#{0}_in_{1}_this_week_youll_compete_in_{2}.";
    }
    return "";
}

// Empty for a frame without a name of its own, never the bare term.
QString FrameName(const PlayerIcon& frame) {
    const QString term = "Auto/" + frame.iconAlias;
    return device::Current().terms.Has(term) ? Translate(term) : QString();
}

void SetCloseToPromotion(WeekResultPage& page, const LeaderboardResultData& result, int promotionCount) {
    // With a threshold of 500 and 450 earned, 50 are missing and the bar stands at 0.9. At or past
    // the threshold nothing is missing, and the hint stays hidden.
    const int missing = std::max(0, result.promotionXpThreshold - result.weeklyXp);
    page.closeToPromotionShown = !WeekResults::IsHighestLeague(result.leagueId) && missing > 0;
    if (!page.closeToPromotionShown) return;
    page.closeToPromotionText =
        Format(Translate("Auto/so_close_only_{0}_xp_short_of_top_{1}!"), GroupedNumber(missing), promotionCount);
    // The cast keeps the fraction, which a division of whole numbers would cut to 0. As long as
    // the experience is not negative, the return above also rules out a threshold of 0.
    page.closeToPromotionProgress = std::clamp(double(result.weeklyXp) / result.promotionXpThreshold, 0.0, 1.0);
}

}  // namespace

QString WeekResultPage::Panel() const {
    return EnumName(kind).toLower();
}

WeekResultPage WeekResultPage::Of(const LeaderboardResultData& result, const LeaderboardsConfiguration& leagues,
                                  const LeaderboardLeagueVisualsConfiguration& looks, const PlayerIcon* newFrame) {
    WeekResultPage page;
    page.state = WeekResults::GetEffectiveState(result);
    // Rewards come before the state: a held or relegated week with placement rewards gets the
    // rewards page too, while its title and summary still speak of the state.
    if (page.state == WeekResultState::Promoted || WeekResults::HasPlacementRewards(result)) {
        page.kind = Kind::Rewards;
    } else {
        page.kind = page.state == WeekResultState::Held ? Kind::Held : Kind::Relegated;
    }

    // Without a next league the player's destination is the league of the result itself.
    const auto* destination =
        LeagueOf(leagues.Leagues, result.nextLeagueId.isEmpty() ? result.leagueId : result.nextLeagueId);
    // SourceOf reads the destination's id, so it is called only when there is one. Without any
    // leagues both stay null and both names are empty.
    const auto* source = destination ? SourceOf(result, leagues.Leagues, destination) : nullptr;
    const QString destinationName = NameOf(destination, looks);
    const QString sourceName = NameOf(source, looks);
    const LeaderboardLeagueVisual* look = destination ? looks.Get(destination->Id) : nullptr;
    page.leagueText = destinationName;
    // Without a look the colour and the icons keep the page's defaults, and only the name is set.
    if (look) {
        page.leagueColor = look->titleColor.ToQColor();
        page.leagueIcon = look->smallIcon;
        page.leagueBlockIcon = look->largeIcon;
    }

    page.title = Translate(TitleTerm(page.state));
    // {3}, the rank as an ordinal, for the languages whose sentence wants one ("au 3e rang").
    page.summary = Format(Translate(SummaryTerm(page.state)), result.rank, sourceName, destinationName,
                          device::Current().terms.Numbers().Ordinal(result.rank));
    page.weekXpText = GroupedNumber(result.weeklyXp);
    page.rankText = Format("#{0}", result.rank);
    switch (page.kind) {
        case Kind::Held: SetCloseToPromotion(page, result, leagues.PromotionCount); break;
        case Kind::Relegated:
            // After a fall from the second league to the first, {0} is the first, which has to be
            // won, and {1} the second, to return to.
            page.returnText = Format(Translate("Auto/win_{0}_league_to_return_to_{1}_your_next_chapter_is_waiting"),
                                     destinationName, sourceName);
            break;
        case Kind::Rewards:
            // The welcome shows only when the league changes. Its text is filled in either way.
            page.welcomeShown = !SameLeague(source, destination);
            page.welcomeText = Format(
                Translate(page.state == WeekResultState::Promoted ? "WeekResults/welcome" : "WeekResults/next_week"),
                destinationName);
            if (result.diamonds > 0)
                page.diamondsText = Format("{0} {1}", GroupedNumber(result.diamonds), Translate("Auto/diamonds"));
            // The frame shows even when it has no name, and its text is then empty.
            page.frameShown = newFrame != nullptr;
            if (newFrame) page.frameText = FrameName(*newFrame);
            break;
    }
    return page;
}
