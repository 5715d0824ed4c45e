/*
 * Loads the service settings and fills in addresses for a local backend. ServicesOf is the table
 * behind the check and both pointing methods, so a service without a row there is neither checked
 * nor pointed anywhere.
 */
#include "cloud/Settings.h"

#include <algorithm>
#include <array>

#include "core/Files.h"

namespace cloud {
namespace {

struct Service {
    QString Settings::Addresses::* address;
    QString localPath;
};

std::array<Service, 9> ServicesOf(const Settings& settings) {
    using Addresses = Settings::Addresses;
    // The path for functions is built from project and region, so these must be set before the
    // addresses are filled in.
    return {{{&Addresses::playFab, ""},
             {&Addresses::functions, "/" + settings.firebaseProject + "/" + settings.firebaseRegion},
             {&Addresses::database, "/db"},
             {&Addresses::remoteConfig, ""},
             {&Addresses::amplitude, ""},
             {&Addresses::appsFlyer, ""},
             {&Addresses::time, "/"},
             {&Addresses::push, "/push"},
             {&Addresses::accounts, "/accounts"}}};
}

}  // namespace

Settings Settings::Load(const Content& content) {
    const auto bytes = ReadFile(content.Find("backend/services", {"json"}));
    if (!bytes) throw ::Error("the content has no backend/services.json");
    return FromJsonText<Settings>(*bytes, "backend/services.json");
}

bool Settings::HasUnaddressedService() const {
    return std::ranges::any_of(ServicesOf(*this),
                               [&](const Service& one) { return (addresses.*one.address).isEmpty(); });
}

void Settings::PointUnaddressedAt(const QUrl& backend) {
    QString base = backend.toString();
    // Local paths bring their own slash: a base ending in "/" would turn "/db" into "//db".
    if (base.endsWith('/')) base.chop(1);
    for (const Service& service : ServicesOf(*this)) {
        QString& address = addresses.*service.address;
        if (address.isEmpty()) address = base + service.localPath;
    }
}

void Settings::PointAllAt(const QUrl& backend) {
    // Emptied first, because the next call fills only empty addresses.
    addresses = {};
    PointUnaddressedAt(backend);
}

}  // namespace cloud
