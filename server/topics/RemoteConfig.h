#pragma once

#include <optional>

#include "server/Context.h"

namespace server {

// Remote configuration: the values of content/backend/remote-config.json under those that the operator has set.
// A value that is not a text is served as its JSON text, but for an A/B test: {"variants": {"v1": 50, "v2": 50}}
// gives each installation one of the variants, by their whole weights, and the same one at every fetch. A bad file
// counts as one without values.
class RemoteConfig {
public:
    explicit RemoteConfig(Context& context);

    // An object of texts by key, as that installation gets them; without one, a test shows its variants.
    Json Entries(const std::optional<std::string>& installation = std::nullopt) const;

private:
    Response Fetch(const Request& request) const;
    Json Set(const Fields& request);

    Database& _database;
    Json _fromFile;
};

}  // namespace server
