// One way to earn league experience as the rules popup lists it: what the player does, the experience it brings and,
// where only some of them count in a week, how many.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "services/leagues/LeaderboardsConfiguration.h"

class LeaderboardInfoXpRuleView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by their screen.")
    Q_PROPERTY(bool shown MEMBER _shown NOTIFY changed)
    // The term that names the action, and a symbol of the icon font for it.
    Q_PROPERTY(QString labelTerm READ LabelTerm CONSTANT)
    Q_PROPERTY(QString iconName READ IconName CONSTANT)
    // "+50 XP".
    Q_PROPERTY(QString experienceText MEMBER _experienceText NOTIFY changed)
    // Empty where every event counts.
    Q_PROPERTY(QString weeklyLimitText MEMBER _weeklyLimitText NOTIFY changed)
public:
    explicit LeaderboardInfoXpRuleView(LeaderboardXpEventType eventType, QObject* parent = nullptr);

    LeaderboardXpEventType EventType() const { return _eventType; }
    bool IsShown() const { return _shown; }
    void SetVisible(bool visible);
    void Initialize(const LeaderboardXpRule& rule);

signals:
    void changed();

private:
    QString LabelTerm() const;
    QString IconName() const;

    LeaderboardXpEventType _eventType;
    bool _shown = true;
    QString _experienceText;
    QString _weeklyLimitText;
};
