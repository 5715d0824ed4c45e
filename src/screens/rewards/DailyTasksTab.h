// The daily tasks tab of the reward menu: the tasks in two blocks, each row with its progress and claim button, and
// the countdown to the next day, which runs while the menu is shown.
#pragma once

#include <chrono>

#include "core/Timer.h"
#include "screens/rewards/DailyTaskItemUI.h"
#include "screens/rewards/TabBase.h"

class AppLifecycle;
namespace novel {
class ManagedUI;
}

class DailyTasksTab : public TabBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tabs belong to their menu.")
    Q_PROPERTY(QList<QObject*> tasks READ Tasks NOTIFY rowsChanged)
    Q_PROPERTY(QList<QObject*> secondListTasks READ SecondListTasks NOTIFY rowsChanged)
    // hh:mm:ss to the next day, never below zero.
    Q_PROPERTY(QString time MEMBER _time NOTIFY timeChanged)
public:
    DailyTasksTab(DailyTasksService& service, AppLifecycle& lifecycle, QObject* parent);

    // Builds the rows, and follows the menu's visibility.
    void Initialize(novel::ManagedUI& rewardMenu);
    // Refreshes every row from the service.
    void UpdateState();

    void StartTimer();
    void StopTimer();

    Q_INVOKABLE void OnClaimReward(DailyTaskItemUI* row);

signals:
    void rowsChanged();
    void timeChanged();

private:
    QList<QObject*> Tasks() const { return RowsOf(false); }
    QList<QObject*> SecondListTasks() const { return RowsOf(true); }
    QList<QObject*> RowsOf(bool secondList) const;
    void OnMenuVisibilityChanged(bool visible);
    void SetTime();
    void OnNewDay();
    void SendClaim(const DailyTaskItem& task) const;

    DailyTasksService& _dailyTasksService;
    AppLifecycle& _lifecycle;
    QList<DailyTaskItemUI*> _dailyTaskItems;
    std::chrono::seconds _timeLeft{};
    QString _time;
    Timer _timer{TimeKind::Real};
    QMetaObject::Connection _unpause;
};
