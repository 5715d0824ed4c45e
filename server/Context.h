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

    // Reads a JSON file of the content folder; throws with the file's name when it cannot.
    Json ReadContent(const QString& name) const;

    const BackendOptions options;
    Database database{options.database};
    Tickets tickets{database};
    ChangeSignal changes;
    PlayFabApi playFab{tickets};
    CallableApi functions;
    RestApi rest{options.operatorToken};
};

}  // namespace server
