/*
 * Sends each request through Call, which refuses it until the Firebase dependencies are available.
 * The start waits for them in the background, opens that gate and then fills the chart cache, from
 * which later requests are served.
 */
#include "services/backend/FirebaseFunctionsService.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"

namespace {

constexpr int kPrefetchedRows = 8;

// Only the first letter changes: a member named `AllTime` would go out as `allTime`.
std::string WireName(TopChartsPeriod period) {
    const QString name = EnumName(period);
    return (name.first(1).toLower() + name.sliced(1)).toStdString();
}

}  // namespace

Task<> FirebaseFunctionsService::InitializeServiceAsync() {
    StartAsync();
    return {};
}

Task<> FirebaseFunctionsService::StartAsync() {
    co_await _dependencies.WaitUntilAvailableAsync();
    // Has to come before the prefetch, whose calls would otherwise be refused.
    _started = true;
    for (const TopChartsPeriod period : EnumValues<TopChartsPeriod>()) GetTopCharts(period, kPrefetchedRows);
    Log::Info("Firebase Functions Service initialized successfully!");
}

Task<QList<TopChartsNovelData>> FirebaseFunctionsService::GetTopCharts(TopChartsPeriod period, int limit) {
    // An empty list counts as not loaded, so a period without rows is asked for again on each
    // request.
    if (_topCharts.value(period).isEmpty()) {
        const Json payload = {{"limit", limit}, {"period", WireName(period)}};
        const Json rows = co_await Call("getTopChartsV2", payload);
        _topCharts.insert(period, FromJson<QList<TopChartsNovelData>>(rows, "Top charts"));
    }
    co_return _topCharts.value(period);
}

Task<> FirebaseFunctionsService::IncrementTopChartsNovel(int novelId) {
    const Json payload = {{"novelId", novelId}};
    co_await Call("incrementNovelOpenV2", payload);
}

Task<> FirebaseFunctionsService::NotifyActiveSessionAsync(QString fcmToken) {
    const Json payload = {{"fcmToken", fcmToken.toStdString()}};
    // NotifyActiveSession drops this task, so no caller is left to handle a cloud failure.
    try {
        const Json answer = co_await Call("sendSessionNotification", payload);
        if (answer.contains("message")) Log::Info(FromJson<QString>(answer["message"]));
    } catch (const cloud::Failure& failure) {
        Log::Error("Error calling function: " + failure.error.Report());
    }
}

Task<Json> FirebaseFunctionsService::Call(QString name, Json payload) {
    // The same type as a failure of the backend, so callers treat both alike: a sign-out notice
    // sent too early is logged.
    if (!_started) throw cloud::Failure({.name = "UNAVAILABLE", .message = "Cloud functions are not ready yet."});
    const auto result = co_await _functions.Call(name, std::move(payload));
    co_return result.Value();
}
