// Small goals that start again at every local midnight. Counts and claims stay on the device; only the timer that ends
// the day travels with the global save.
#pragma once

#include "core/JsonRecord.h"
#include "novel/Service.h"
#include "services/foundation/CurrencyType.h"

class ICustomSaves;
class Wallet;
namespace device {
class Preferences;
}
namespace novel {
class Engine;
}

enum class DailyTaskType { Login, ChoiceFree, ChoicePremium, Episode };
NAMED_ENUM(DailyTaskType, Login, ChoiceFree, ChoicePremium, Episode)

// Tasks that agree in list, type and need are one task.
struct DailyTaskItem {
    bool isSecondListTask = false;
    DailyTaskType taskType = DailyTaskType::Login;
    int tasksNeedToComplete = 0;
    // Only keys and diamonds are paid.
    CurrencyType rewardCurrencyType = CurrencyType::None;
    int rewardCurrencyAmount = 0;
    JSON_MEMBERS(isSecondListTask, taskType, tasksNeedToComplete, rewardCurrencyType, rewardCurrencyAmount)
};

struct DailyTasksConfiguration {
    static constexpr auto kName = "DailyTasksConfiguration";

    QList<DailyTaskItem> dailyChallenges;
    JSON_MEMBERS(dailyChallenges)
};

struct DailyTaskState {
    int count = 0;
    bool isCompleted = false;
    bool isRewardReady = false;
};

class DailyTasksService : public novel::Service {
    Q_OBJECT
public:
    DailyTasksService(const DailyTasksConfiguration& configuration, novel::Engine& engine,
                      device::Preferences& preferences, ICustomSaves& saves, Wallet& wallet)
        : _configuration(configuration), _engine(engine), _preferences(preferences), _saves(saves), _wallet(wallet) {}

    const DailyTasksConfiguration& Configuration() const { return _configuration; }

    Task<> InitializeServiceAsync() override;
    // Starts a new day if the last one is over, or if the counts on the device belong to another day.
    void ResetService() override;

    // Counts one occurrence for every task of that type.
    void SetTaskIncrement(DailyTaskType type);
    DailyTaskState GetTaskState(const DailyTaskItem& task) const;

    bool IsRewardReady() const { return _countRewardReady > 0; }
    void UpdateRewardReady();
    // Pays the task once a day: false, with nothing paid, when its reward is not ready.
    bool TaskRewardReceived(const DailyTaskItem& task);

    // The task's preference keys.
    static QString GetVarCounter(const DailyTaskItem& task);
    static QString GetVarIsReceived(const DailyTaskItem& task);
    // The global variable that holds the end of the day in which the task was paid. It goes to the disk in the same
    // global save as the reward, so a kill between that save and the preferences' cannot pay the task again.
    static QString GetVarPaidDay(const DailyTaskItem& task);

signals:
    void OnRewardReadyChanged();
    // A new day has begun: its end is set and every task starts from nothing.
    void OnNewDay();

private:
    void Initialize();
    bool IsPaidToday(const DailyTaskItem& task) const;

    const DailyTasksConfiguration& _configuration;
    novel::Engine& _engine;
    device::Preferences& _preferences;
    ICustomSaves& _saves;
    Wallet& _wallet;
    int _countRewardReady = 0;
};
