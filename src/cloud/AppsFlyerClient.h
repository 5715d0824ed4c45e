#pragma once

#include <QMap>
#include <optional>

#include "cloud/EventQueue.h"
#include "cloud/Settings.h"
#include "cloud/Transport.h"

namespace cloud {

// The link that started the game, as the attribution library hands it to the game.
struct DeepLink {
    enum class Status { Found, NotFound, Error };
    Status status = Status::NotFound;
    // Found at the first start of the installation that the link led to, rather than opened by it later.
    bool deferred = false;
    QMap<QString, QString> values;  // the link's parameters
};

// What the player has agreed to. Until it is told, the library sends as if the player had agreed.
struct Consent {
    bool subjectToGdpr = false;
    bool dataUsage = false;
    bool adsPersonalization = false;
};

// The attribution library: in-app events, which go out one by one about a second after they are logged, and what it
// learns of the installation and of the link that started the game.
//
// A desktop has no store that could tell which click an installation came from, so the link that started the game
// stands for that click. At the first start of an installation the install is attributed, and kept in the player's
// folder: to the link's campaign when its parameters name a media source ("pid"; "c" the campaign, "af_c_id" its id),
// otherwise as organic. Every start reports that conversion data, with "is_first_launch" true only at the first.
// A start through a link reports it as a deep link, deferred at the first start and direct later, and a later start
// also as an app-open attribution: the link's parameters and the link itself. A first start without a link finds none.
// A link that opens the running game is reported as a later start's link is.
class AppsFlyerClient : public QObject {
    Q_OBJECT
public:
    // `launchLink` is empty when the game was not started through a link.
    AppsFlyerClient(Transport& transport, const Settings& settings, DataFolder& folder, QString launchLink);

    // In debug mode every event is written to the log as it is logged.
    void SetIsDebug(bool on) { _debug = on; }
    // The developer key and the application under which events are sent; nothing goes out before.
    void InitSDK(const QString& devKey, const QString& appId);
    // An event needs the id of the installation; the unique device id serves.
    void SetAppsFlyerId(const QString& id) { _appsFlyerId = id; }
    void SetCustomerUserId(const QString& id) { _customerUserId = id; }
    void SetConsentData(const Consent& consent) { _consent = consent; }

    // `values` is a JSON object.
    void LogEvent(const QString& name, const Json& values);

    // Begins the session. Soon after, on the main thread, comes what the link that started the game holds.
    void Start() { ReportLinkAsync(_launchLink, true); }
    // A link that the system hands the game while it runs.
    void OpenLink(const QString& link) { ReportLinkAsync(link, false); }
    // Soon after, on the main thread, OnConversionData tells how this installation came.
    void GetConversionData() { ReportConversionAsync(); }

    // The library's own log lines, under a tag.
    static void AFLog(const QString& tag, const QString& text);

    EventQueue& Queue() { return _queue; }

signals:
    // Each a JSON object, as text.
    void OnConversionData(const QString& data);
    void OnAppOpenAttribution(const QString& data);
    void OnAppOpenAttributionFailure(const QString& error);
    void OnDeepLink(const cloud::DeepLink& link);

private:
    Task<QByteArrayList> Send(QByteArrayList events);
    // Attributes the installation at its first start.
    QByteArray Install();
    Task<> ReportLinkAsync(QString link, bool atStart);
    Task<> ReportConversionAsync();

    Transport& _transport;
    const Settings& _settings;
    DataFolder& _folder;
    const QString _launchLink;
    QString _devKey;
    QString _appId;
    bool _debug = false;
    QString _appsFlyerId;
    QString _customerUserId;
    std::optional<Consent> _consent;
    QByteArray _install;
    bool _firstLaunch = false;
    EventQueue _queue;
};

}  // namespace cloud
