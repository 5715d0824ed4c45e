#pragma once

#include "server/BackendOptions.h"
#include "server/http/ChangeSignal.h"
#include "server/protocols/CallableApi.h"
#include "server/protocols/PlayFabApi.h"
#include "server/protocols/RestApi.h"
#include "server/storage/Database.h"
#include "server/storage/Tickets.h"

namespace server {

// What every topic builds on. A topic's constructor defines its tables and adds its routes to the protocols.
struct Context {
    explicit Context(BackendOptions backendOptions) : options(std::move(backendOptions)) {}

    // Makes something of a JSON object in the content folder ("backend/seed"). A file that is missing, is not a JSON
    // object or that `make` throws on is logged with its path and the reason, and `fallback` stands in for what it
    // would have made, so that a bad file does not stop the backend.
    template <typename Make>
    auto ReadContent(const QString& name, Make make, std::invoke_result_t<Make, const Json&> fallback) const {
        const QString path = options.content.Find(name, {"json"});
        try {
            return make(ReadContentObject(path));
        } catch (const std::exception& error) {
            ReportBadContent(path.isEmpty() ? name + ".json" : path, error);
            return fallback;
        }
    }

    const BackendOptions options;
    Database database{options.database, options.onUnwritable};
    Tickets tickets{database, options.clock, Span(options.limits.ticketHours * 3600)};
    ChangeSignal changes;
    PlayFabApi playFab{tickets};
    CallableApi functions;
    RestApi rest{options.operatorToken};

private:
    static Json ReadContentObject(const QString& path);
    static void ReportBadContent(const QString& path, const std::exception& error);
};

}  // namespace server
