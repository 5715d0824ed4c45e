/*
 * Listens to the attribution library, parses its JSON reports and forwards chosen fields as
 * analytics events. Data that does not parse to an object is logged and goes no further.
 */
#include "services/analytics/AppsFlyerConversionObject.h"

#include <nlohmann/json.hpp>

#include "cloud/Wire.h"
#include "services/analytics/AnalyticsManager.h"

using namespace CommonEventsData;
using cloud::AppsFlyerClient;

AppsFlyerConversionObject::AppsFlyerConversionObject(AppsFlyerClient& library, AnalyticsManager& analytics)
    : _analytics(analytics) {
    connect(&library, &AppsFlyerClient::OnConversionData, this, &AppsFlyerConversionObject::OnConversionDataSuccess);
    connect(&library, &AppsFlyerClient::OnAppOpenAttribution, this, &AppsFlyerConversionObject::OnAppOpenAttribution);
    // A failure is only logged and makes no event. Passing this as the context ends the connection
    // when the object is destroyed.
    connect(&library, &AppsFlyerClient::OnAppOpenAttributionFailure, this,
            [](const QString& error) { AppsFlyerClient::AFLog("onAppOpenAttributionFailure", error); });
}

void AppsFlyerConversionObject::OnConversionDataSuccess(const QString& data) {
    AppsFlyerClient::AFLog("didReceiveConversionData", data);
    const Json conversion = cloud::wire::ParseOrNull(data.toUtf8());
    if (!conversion.is_object()) return;
    EventParameters parameters;
    for (const char* key : {MediaSourceProp, CampaignIdProp, AfStatusProp}) {
        // Missing and null fields are left out one by one, and the event is sent even if none of
        // the three is there.
        if (conversion.contains(key) && !conversion[key].is_null()) {
            parameters.Set(key, cloud::wire::TextOrJsonOf(conversion[key]));
        }
    }
    _analytics.SendEvent(AfConversionDataEvent, parameters);
}

// Only a link that carries all that the reports need counts.
void AppsFlyerConversionObject::OnAppOpenAttribution(const QString& data) {
    AppsFlyerClient::AFLog("onAppOpenAttribution", data);
    const Json attribution = cloud::wire::ParseOrNull(data.toUtf8());
    if (!attribution.is_object()) return;
    EventParameters parameters;
    for (const char* key : {"pid", "af_dp", "c", "link", "is_retargeting"}) {
        // One missing key drops the whole event: a link with four of the five sends nothing. A key
        // that is present with a null value still passes this check.
        if (!attribution.contains(key)) return;
        parameters.Set(key, cloud::wire::TextOrJsonOf(attribution[key]));
    }
    _analytics.SendEvent(AfAttributionDataEvent, parameters);
}
