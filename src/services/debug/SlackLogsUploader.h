// Sends what the debug console's log holds to the testers' chat, through the callable function "uploadSlackLogs": one
// file of a header and the entries that a filter keeps, in the log's order. Every call is one more upload; what each
// ends in is logged, and also answered to the caller.
#pragma once

#include "core/Task.h"
#include "novel/Service.h"
#include "services/debug/SlackLogs.h"

class DebugLog;
struct IPlayerAccount;
namespace cloud {
class FunctionsClient;
}
namespace device {
struct SystemInfo;
}
namespace novel {
class ScriptPlayer;
}

struct SlackLogsUpload {
    enum class Outcome { Sent, NothingToSend, Failed };

    Outcome outcome = Outcome::Sent;
    int entries = 0;
    QString error;
};

class SlackLogsUploader : public novel::Service {
    Q_OBJECT
public:
    SlackLogsUploader(DebugLog& log, cloud::FunctionsClient& functions, const IPlayerAccount& account,
                      const device::SystemInfo& system, const novel::ScriptPlayer& player);

    // Never fails: a failed call is its outcome.
    Task<SlackLogsUpload> SendLogsToSlackAsync(SlackLogFilter filter);

    // The header's facts as they stand now.
    SlackLogsSource Source() const;

private:
    QString PlayedScript() const;

    DebugLog& _log;
    cloud::FunctionsClient& _functions;
    const IPlayerAccount& _account;
    const device::SystemInfo& _system;
    const novel::ScriptPlayer& _player;
};
