// The dated slots during which some stories cost nothing to open or restart, by the validated clock.
#pragma once

#include "services/foundation/ServiceWithRemoteConfig.h"

// Runs from local midnight of the first date up to local midnight of the second. Both are written "yyyy-MM-dd".
struct FreeWeekendSlot {
    QString Id;
    QString LocalStartDate;
    QString LocalEndDateExclusive;
    QList<int> NovelIds;
    QString Title;
    JSON_MEMBERS(Id, LocalStartDate, LocalEndDateExclusive, NovelIds, Title)
};

struct FreeWeekendSchedule {
    QList<FreeWeekendSlot> Slots;
    JSON_MEMBERS(Slots)
};

struct FreeWeekendsConfiguration : RemoteConfiguration {
    static constexpr auto kName = "FreeWeekendsConfiguration";

    FreeWeekendSchedule freeWeekendSchedule;
    JSON_MEMBERS(RemoteVariableID, freeWeekendSchedule)
};

class FreeWeekendsService : public ServiceWithRemoteConfig<FreeWeekendsConfiguration> {
    Q_OBJECT
public:
    FreeWeekendsService(FreeWeekendsConfiguration& configuration, RemoteValues remote)
        : ServiceWithRemoteConfig(configuration, std::move(remote)) {}

    // A slot with an unreadable date is logged and skipped.
    Task<> InitializeServiceAsync() override;

    // Only the first slot that lists the story decides.
    bool IsNovelInFreeWeekend(int novelId) const;
    // The exclusive end of the first slot that runs now; nothing when none does.
    std::optional<QDateTime> FreeWeekendActive() const;

private:
    struct Weekend {
        QDateTime start;
        QDateTime end;
        QList<int> novelIds;

        bool RunsNow() const;
    };

    QList<Weekend> _weekends;
};
