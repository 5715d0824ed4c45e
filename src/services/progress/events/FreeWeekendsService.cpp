/*
 * Turns the configured schedule into local time ranges once, at initialization, and answers from
 * them whether a novel's weekend is running and when the running one ends. Until then the queries
 * find no weekend.
 */
#include "services/progress/events/FreeWeekendsService.h"

#include "core/Log.h"
#include "services/foundation/ValidDateTime.h"

namespace {

// A text that does not match the format gives an invalid time, which InitializeServiceAsync checks
// for.
QDateTime MidnightOf(const QString& date) {
    return QDate::fromString(date, u"yyyy-MM-dd").startOfDay();
}

}  // namespace

Task<> FreeWeekendsService::InitializeServiceAsync() {
    co_await ServiceWithRemoteConfig::InitializeServiceAsync();
    for (const FreeWeekendSlot& slot : Configuration().freeWeekendSchedule.Slots) {
        const Weekend weekend{MidnightOf(slot.LocalStartDate), MidnightOf(slot.LocalEndDateExclusive), slot.NovelIds};
        if (weekend.start.isValid() && weekend.end.isValid()) {
            _weekends << weekend;
        } else {
            Log::Warning(Format("The free weekend '{0}' is skipped: its dates must read yyyy-MM-dd.", slot.Id));
        }
    }
}

bool FreeWeekendsService::IsNovelInFreeWeekend(int novelId) const {
    for (const Weekend& weekend : _weekends) {
        if (weekend.novelIds.contains(novelId)) return weekend.RunsNow();
    }
    return false;
}

std::optional<QDateTime> FreeWeekendsService::FreeWeekendActive() const {
    for (const Weekend& weekend : _weekends) {
        if (weekend.RunsNow()) return weekend.end;
    }
    return std::nullopt;
}

// The end is exclusive: a weekend from the 3rd to the 6th runs through the 5th and is over as the
// 6th begins.
bool FreeWeekendsService::Weekend::RunsNow() const {
    const QDateTime now = ValidDateTime::NowCached();
    return start <= now && now < end;
}
