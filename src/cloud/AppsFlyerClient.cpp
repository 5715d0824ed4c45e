#include "cloud/AppsFlyerClient.h"

#include <nlohmann/json.hpp>

#include "cloud/Wire.h"
#include "core/Log.h"

namespace cloud {

using namespace wire;

AppsFlyerClient::AppsFlyerClient(Transport& transport, const Settings& settings, DataFolder& folder)
    : _transport(transport),
      _settings(settings),
      _queue(folder, "analytics/appsflyer.json", 1, std::bind_front(&AppsFlyerClient::Send, this)) {}

void AppsFlyerClient::LogEvent(const QString& name, const Json& values) {
    _queue.Add({{"appsflyer_id", _appsFlyerId.toStdString()},
                {"customer_user_id", _customerUserId.toStdString()},
                {"eventName", name.toStdString()},
                {"eventValue", DumpJson(values.is_null() ? Json::object() : values).toStdString()}});
}

Task<QByteArrayList> AppsFlyerClient::Send(QByteArrayList events) {
    const QUrl url = Address(_settings.addresses.appsFlyer, "/inappevent/" + _settings.appsFlyerAppId);
    Request request = JsonRequest(url, ParseOrNull(events.first()));
    request.headers["authentication"] = _settings.appsFlyerDevKey.toUtf8();
    const Response response = co_await _transport.Send(std::move(request));
    if (response.IsTransientFailure()) co_return QByteArrayList();
    if (!response.IsSuccess()) Log::Warning(Format("AppsFlyer refused an event with status {0}.", response.status));
    co_return events;
}

}  // namespace cloud
