/*
 * Posts the app's ids and the language to the project's fetch address and turns the entries of the
 * answer into a map of texts.
 */
#include "cloud/RemoteConfigClient.h"

#include <nlohmann/json.hpp>

#include "cloud/Wire.h"

namespace cloud {

using namespace wire;

Task<Result<RemoteValues>> RemoteConfigClient::Fetch(QString appInstanceId, QString languageCode) {
    const QString path = Format("/v1/projects/{0}/namespaces/firebase:fetch?key={1}", _settings.firebaseProject,
                                _settings.firebaseApiKey);
    const Json fields = {{"app_id", _settings.firebaseAppId.toStdString()},
                         {"app_instance_id", appInstanceId.toStdString()},
                         {"language_code", languageCode.toStdString()}};
    const auto answer =
        ReadAnswer(co_await _transport.Send(JsonRequest(Address(_settings.addresses.remoteConfig, path), fields)));
    if (!answer) co_return answer.GetError();

    // A project without values answers without entries.
    RemoteValues values;
    // Missing entries read as null, which has no items, so the result is an empty map and not an
    // error. A value that is not a string becomes an empty text.
    for (const auto& [key, value] : Member(answer.Value(), "entries").items()) {
        values[QString::fromStdString(key)] = TextOf(value);
    }
    co_return values;
}

}  // namespace cloud
