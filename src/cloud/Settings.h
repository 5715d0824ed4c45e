#pragma once

#include <QString>
#include <QUrl>

#include "core/Content.h"
#include "core/JsonRecord.h"

namespace cloud {

// Where the hosted services are and how the game is known to them. An address is a base, to which the clients add
// their protocol's path.
struct Settings {
    struct Addresses {
        QString playFab;
        QString functions;  // up to the function's name
        QString database;   // up to the node's path
        QString remoteConfig;
        QString amplitude;
        QString appsFlyer;
        QString time;  // any page that answers with a Date header
        QString push;
        QString accounts;
        JSON_MEMBERS(playFab, functions, database, remoteConfig, amplitude, appsFlyer, time, push, accounts)
    } addresses;

    QString playFabTitleId;
    QString firebaseProject;
    QString firebaseRegion;
    QString firebaseAppId;
    QString firebaseApiKey;
    QString amplitudeApiKey;
    QString appsFlyerAppId;
    QString appsFlyerDevKey;
    JSON_MEMBERS(addresses, playFabTitleId, firebaseProject, firebaseRegion, firebaseAppId, firebaseApiKey,
                 amplitudeApiKey, appsFlyerAppId, appsFlyerDevKey)

    // Reads backend/services.json of the content folder; throws with the file's name when it is unusable.
    static Settings Load(const Content& content);

    // Whether some service has no address and so needs a local backend.
    bool HasUnaddressedService() const;
    // Points the services that have no address, or all of them, at one local backend.
    void PointUnaddressedAt(const QUrl& backend);
    void PointAllAt(const QUrl& backend);
};

}  // namespace cloud
