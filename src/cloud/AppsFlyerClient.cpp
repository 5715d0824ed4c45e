#include "cloud/AppsFlyerClient.h"

#include <QUrlQuery>
#include <nlohmann/json.hpp>

#include "cloud/Wire.h"
#include "core/Clock.h"
#include "core/Log.h"

namespace cloud {

using namespace wire;

namespace {

constexpr auto kInstallFile = "analytics/attribution.json";

// Nothing for a text that is not a link.
std::optional<QMap<QString, QString>> ParametersOf(const QString& link) {
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty()) return std::nullopt;
    QMap<QString, QString> parameters;
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) parameters.insert(key, value);
    return parameters;
}

Json ConversionOf(const QMap<QString, QString>& link) {
    if (link.value("pid").isEmpty()) return {{"af_status", "Organic"}, {"af_message", "organic install"}};
    Json data = {{"af_status", "Non-organic"}, {"media_source", link["pid"].toStdString()}};
    for (const auto& [parameter, key] : {std::pair{"c", "campaign"}, {"af_c_id", "campaign_id"}}) {
        if (link.contains(parameter)) data[key] = link[parameter].toStdString();
    }
    return data;
}

}  // namespace

AppsFlyerClient::AppsFlyerClient(Transport& transport, const Settings& settings, DataFolder& folder, QString launchLink)
    : _transport(transport),
      _settings(settings),
      _folder(folder),
      _launchLink(std::move(launchLink)),
      _queue(folder, "analytics/appsflyer.json", 1, std::bind_front(&AppsFlyerClient::Send, this)) {}

void AppsFlyerClient::InitSDK(const QString& devKey, const QString& appId) {
    _devKey = devKey;
    _appId = appId;
}

void AppsFlyerClient::LogEvent(const QString& name, const Json& values) {
    // A player under data-protection law who has not agreed to the use of their data sends nothing.
    if (_consent && _consent->subjectToGdpr && !_consent->dataUsage) return;
    const QByteArray value = DumpJson(values.is_null() ? Json::object() : values);
    if (_debug) AFLog("debug", Format("{0} {1}", name, QString::fromUtf8(value)));
    _queue.Add({{"appsflyer_id", _appsFlyerId.toStdString()},
                {"customer_user_id", _customerUserId.toStdString()},
                {"eventName", name.toStdString()},
                {"eventValue", value.toStdString()}});
}

void AppsFlyerClient::AFLog(const QString& tag, const QString& text) {
    Log::Info(Format("AppsFlyer {0}: {1}", tag, text));
}

Task<QByteArrayList> AppsFlyerClient::Send(QByteArrayList events) {
    // Events kept from an earlier run wait until the game names the application they belong to.
    if (_appId.isEmpty()) co_return QByteArrayList();
    const QUrl url = Address(_settings.addresses.appsFlyer, "/inappevent/" + _appId);
    Request request = JsonRequest(url, ParseOrNull(events.first()));
    request.headers["authentication"] = _devKey.toUtf8();
    const Response response = co_await _transport.Send(std::move(request));
    if (response.IsTransientFailure()) co_return QByteArrayList();
    if (!response.IsSuccess()) Log::Warning(Format("AppsFlyer refused an event with status {0}.", response.status));
    co_return events;
}

// A record that cannot be read is set aside, and the installation counts as new, as after clearing the app's data.
QByteArray AppsFlyerClient::Install() {
    if (!_install.isEmpty()) return _install;
    const auto stored =
        _folder.Read(kInstallFile, [](const QByteArray& bytes) { return ParseJson(bytes).is_object(); });
    _firstLaunch = !stored;
    _install = stored ? *stored : DumpJson(ConversionOf(ParametersOf(_launchLink).value_or(QMap<QString, QString>())));
    if (_firstLaunch) _folder.Write(kInstallFile, _install);
    return _install;
}

// The first start's link is deferred; any other, at a later start or while the game runs, is direct.
Task<> AppsFlyerClient::ReportLinkAsync(QString link, bool atStart) {
    Install();  // which tells whether this is the first start
    const bool deferred = atStart && _firstLaunch;
    co_await EndOfFrame();
    if (link.isEmpty()) {
        if (deferred) emit OnDeepLink({.status = DeepLink::Status::NotFound});
        co_return;
    }
    const auto parameters = ParametersOf(link);
    if (!parameters) {
        emit OnDeepLink({.status = DeepLink::Status::Error});
        if (!deferred) emit OnAppOpenAttributionFailure("The link that opened the game cannot be read.");
        co_return;
    }
    emit OnDeepLink({.status = DeepLink::Status::Found, .deferred = deferred, .values = *parameters});
    if (deferred) co_return;
    Json data = {{"link", link.toStdString()}};
    for (const auto& [key, value] : parameters->asKeyValueRange()) data[key.toStdString()] = value.toStdString();
    emit OnAppOpenAttribution(QString::fromUtf8(DumpJson(data)));
}

Task<> AppsFlyerClient::ReportConversionAsync() {
    Json data = ParseJson(Install());
    data["is_first_launch"] = _firstLaunch;
    co_await EndOfFrame();
    emit OnConversionData(QString::fromUtf8(DumpJson(data)));
}

}  // namespace cloud
