// One row of the daily tasks tab: what the task asks, how far the player is, and its claim button while the reward
// waits.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "services/progress/events/DailyTasksService.h"

class DailyTaskItemUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to their tab.")
    // The term of the title, whose "{VALUE}" is the task's need.
    Q_PROPERTY(QString titleTerm READ TitleTerm CONSTANT)
    Q_PROPERTY(int need READ Need CONSTANT)
    Q_PROPERTY(QString rewardAmountText READ RewardAmountText CONSTANT)
    Q_PROPERTY(QString rewardIcon READ RewardIcon CONSTANT)
    // Empty for a task that is done by opening the game.
    Q_PROPERTY(QString progressText MEMBER _progressText NOTIFY changed)
    Q_PROPERTY(double slider MEMBER _slider NOTIFY changed)
    Q_PROPERTY(bool completed MEMBER _completed NOTIFY changed)
    Q_PROPERTY(bool claimShown MEMBER _claimShown NOTIFY changed)
public:
    DailyTaskItemUI(const DailyTaskItem& task, QObject* parent);

    const DailyTaskItem& DailyTaskData() const { return _data; }
    void UpdateProgress(const DailyTaskState& state);
    void HideClaimButton();

    Q_INVOKABLE void OnClickClaimButton() { emit ClaimReward(this); }

signals:
    void changed();
    void ClaimReward(DailyTaskItemUI* row);

private:
    QString TitleTerm() const;
    int Need() const { return _data.tasksNeedToComplete; }
    QString RewardAmountText() const;
    QString RewardIcon() const;

    const DailyTaskItem _data;
    QString _progressText;
    double _slider = 0;
    bool _completed = false;
    bool _claimShown = false;
};
