#pragma once

#include "server/Context.h"

namespace server {

// Remote configuration: the values of content/backend/remote-config.json under those that the operator has set.
// A value that is not a text is served as its JSON text. A bad file counts as one without values.
class RemoteConfig {
public:
    explicit RemoteConfig(Context& context);

    // An object of texts by key.
    Json Entries() const;

private:
    Response Fetch(const Request& request) const;
    Json Set(const Fields& request);

    Database& _database;
    Json _fromFile;
};

}  // namespace server
