// The rules of the weekly leagues, which the leaderboards open from their info button: every league of the ladder,
// highest first, in its own look with the diamonds its first places earn and the player's league marked, and what
// earns league experience. A league that the configuration lacks, or a way to earn that it lacks, has no row, so a
// remote configuration with fewer rules shows fewer rows. It redraws when the language changes.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/ManagedUI.h"

class LeaderboardInfoLeagueView;
class LeaderboardInfoXpRuleView;
struct LeaderboardLeagueVisualsConfiguration;
struct LeaderboardsConfiguration;
namespace device {
class Terms;
}

class LeaderboardsInfoPopup : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(QList<QObject*> leagueViews READ LeagueViews CONSTANT)
    Q_PROPERTY(QList<QObject*> xpRuleViews READ XpRuleViews CONSTANT)
    // The number of places that move up a league each week.
    Q_PROPERTY(int promotionCount READ PromotionCount NOTIFY redrawn)
public:
    // The configuration is the one that the leaderboards service has read, remote values and all.
    LeaderboardsInfoPopup(const LeaderboardsConfiguration& configuration,
                          const LeaderboardLeagueVisualsConfiguration& visuals, device::Terms& terms);

    // Remembers the player's league, or none, and shows the popup. Show() shows it with the league last given.
    void Show(const QString& leagueId);
    using ManagedUI::Show;
    Q_INVOKABLE void Close();

    const std::vector<LeaderboardInfoLeagueView*>& LeagueRows() const { return _leagueViews; }
    const std::vector<LeaderboardInfoXpRuleView*>& XpRuleRows() const { return _xpRuleViews; }

signals:
    void redrawn();

protected:
    void HandleVisibilityChanged(bool visible) override;

private:
    void Redraw();
    void SendEvent(const char* eventName) const;
    QList<QObject*> LeagueViews() const;
    QList<QObject*> XpRuleViews() const;
    int PromotionCount() const;

    const LeaderboardsConfiguration& _configuration;
    const LeaderboardLeagueVisualsConfiguration& _visuals;
    std::vector<LeaderboardInfoLeagueView*> _leagueViews;
    std::vector<LeaderboardInfoXpRuleView*> _xpRuleViews;
    QString _currentLeagueId;
};
