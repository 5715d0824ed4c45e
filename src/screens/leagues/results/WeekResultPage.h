// What the week's results popup says about one finished week, in the current language: which of its three panels it
// takes (the rewards of a place that earned them, a held league, a relegation), the league of the new week, and the
// lines of that panel.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>

#include "screens/leagues/results/WeekResultRewards.h"

struct LeaderboardLeagueVisualsConfiguration;
struct LeaderboardsConfiguration;
struct PlayerIcon;

struct WeekResultPage {
    Q_GADGET
    QML_VALUE_TYPE(weekResultPage)
    Q_PROPERTY(QString panel READ Panel)
    Q_PROPERTY(bool promoted READ Promoted)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString summary MEMBER summary)
    Q_PROPERTY(QString rankText MEMBER rankText)
    Q_PROPERTY(QString weekXpText MEMBER weekXpText)
    Q_PROPERTY(QString leagueText MEMBER leagueText)
    Q_PROPERTY(QColor leagueColor MEMBER leagueColor)
    Q_PROPERTY(QString leagueIcon MEMBER leagueIcon)
    Q_PROPERTY(QString leagueBlockIcon MEMBER leagueBlockIcon)
    Q_PROPERTY(bool welcomeShown MEMBER welcomeShown)
    Q_PROPERTY(QString welcomeText MEMBER welcomeText)
    Q_PROPERTY(QString diamondsText MEMBER diamondsText)
    Q_PROPERTY(bool frameShown MEMBER frameShown)
    Q_PROPERTY(QString frameText MEMBER frameText)
    Q_PROPERTY(bool closeToPromotionShown MEMBER closeToPromotionShown)
    Q_PROPERTY(QString closeToPromotionText MEMBER closeToPromotionText)
    Q_PROPERTY(double closeToPromotionProgress MEMBER closeToPromotionProgress)
    Q_PROPERTY(QString returnText MEMBER returnText)
public:
    enum class Kind { Rewards, Held, Relegated };

    // `newFrame` is the frame that the place wins and the player does not own yet; null for none.
    static WeekResultPage Of(const LeaderboardResultData& result, const LeaderboardsConfiguration& leagues,
                             const LeaderboardLeagueVisualsConfiguration& looks, const PlayerIcon* newFrame);

    // "rewards", "held" or "relegated".
    QString Panel() const;
    bool Promoted() const { return state == WeekResultState::Promoted; }

    Kind kind = Kind::Held;
    // Promoted, held or relegated, which the title and summary follow also on the rewards panel.
    WeekResultState state = WeekResultState::Held;
    QString title;
    QString summary;
    QString rankText;
    QString weekXpText;
    // The league of the new week, in its own colour, with its icons as paths in the content; empty without a picture.
    QString leagueText;
    QColor leagueColor = Qt::white;
    QString leagueIcon;
    QString leagueBlockIcon;
    // The rewards panel greets a league that changed.
    bool welcomeShown = false;
    QString welcomeText;
    // Empty without diamonds.
    QString diamondsText;
    // The new frame, with its name where it has one.
    bool frameShown = false;
    QString frameText;
    // The held panel shows how far the promotion places were, where there is a league above.
    bool closeToPromotionShown = false;
    QString closeToPromotionText;
    double closeToPromotionProgress = 0;
    // The relegated panel's way back.
    QString returnText;
};
NAMED_ENUM(WeekResultPage::Kind, Rewards, Held, Relegated)
