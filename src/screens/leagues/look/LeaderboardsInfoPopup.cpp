/*
 * Builds its rows once, from the visuals and the event types, and fills them from the
 * configuration on each redraw. Becoming visible and a change of language both lead to Redraw,
 * which matches each row to its configuration entry and hides the rows without one. Showing and
 * closing also send an analytics event with the league id last given.
 */
#include "screens/leagues/look/LeaderboardsInfoPopup.h"

#include "device/Terms.h"
#include "screens/leagues/look/LeaderboardInfoLeagueView.h"
#include "screens/leagues/look/LeaderboardInfoXpRuleView.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/CommonEventsData.h"
#include "services/leagues/LeaderboardLeagueVisualsConfiguration.h"
#include "services/leagues/LeaderboardsConfiguration.h"

using namespace CommonEventsData;

namespace {

// League ids match whatever their case, so an id from the configuration, the visuals or the caller
// may be written differently.
bool SameId(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

LeaderboardsInfoPopup::LeaderboardsInfoPopup(const LeaderboardsConfiguration& configuration,
                                             const LeaderboardLeagueVisualsConfiguration& visuals, device::Terms& terms)
    : ManagedUI({.layer = novel::UILayer::Popup, .role = novel::StoryRole::Independent, .modal = true}),
      _configuration(configuration),
      _visuals(visuals) {
    // The looks name the leagues that have a row; they list the ladder from the lowest league, the popup from the top.
    for (const LeaderboardLeagueVisual& visual : visuals.leagues | std::views::reverse)
        _leagueViews.push_back(new LeaderboardInfoLeagueView(visual.id, this));
    // A row for every event type, in the order of the enumeration, whether or not a rule exists
    // for it yet.
    for (const LeaderboardXpEventType type : EnumValues<LeaderboardXpEventType>())
        _xpRuleViews.push_back(new LeaderboardInfoXpRuleView(type, this));
    connect(&terms, &device::Terms::OnLanguageChanged, this, &LeaderboardsInfoPopup::Redraw);
}

void LeaderboardsInfoPopup::Show(const QString& leagueId) {
    // Stored before showing, since the redraw and the analytics event that follow from it read the
    // id.
    _currentLeagueId = leagueId;
    Show();
}

// However it is shown, by a screen or by a script.
void LeaderboardsInfoPopup::HandleVisibilityChanged(bool visible) {
    if (!visible) return;
    Redraw();
    SendEvent(LeaderboardInfoShownEvent);
}

void LeaderboardsInfoPopup::Close() {
    // A second call on a hidden popup would otherwise send another closed event.
    if (!Visible()) return;
    SendEvent(LeaderboardInfoClosedEvent);
    Hide();
}

void LeaderboardsInfoPopup::Redraw() {
    for (LeaderboardInfoLeagueView* row : _leagueViews) {
        const auto league = std::ranges::find_if(_configuration.Leagues, [&](const LeaderboardLeagueConfig& config) {
            return SameId(config.Id, row->LeagueId());
        });
        // A row without a configuration entry is hidden, not removed: QML reads the lists as
        // constant, and a later redraw can show the row again.
        const bool found = league != _configuration.Leagues.end();
        row->SetVisible(found);
        if (found) row->Initialize(&*league, _visuals.Get(league->Id), SameId(league->Id, _currentLeagueId));
    }
    for (LeaderboardInfoXpRuleView* row : _xpRuleViews) {
        const auto rule = std::ranges::find(_configuration.XpRules, row->EventType(), &LeaderboardXpRule::EventType);
        const bool found = rule != _configuration.XpRules.end();
        row->SetVisible(found);
        if (found) row->Initialize(*rule);
    }
    // Tells QML to read promotionCount again, since the configuration may hold another number by
    // now.
    emit redrawn();
}

void LeaderboardsInfoPopup::SendEvent(const char* eventName) const {
    AnalyticsManager::Instance().SendEvent(eventName, {{LeagueIdProp, _currentLeagueId}});
}

QList<QObject*> LeaderboardsInfoPopup::LeagueViews() const {
    return {_leagueViews.begin(), _leagueViews.end()};
}

QList<QObject*> LeaderboardsInfoPopup::XpRuleViews() const {
    return {_xpRuleViews.begin(), _xpRuleViews.end()};
}

int LeaderboardsInfoPopup::PromotionCount() const {
    return _configuration.PromotionCount;
}
