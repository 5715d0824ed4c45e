/*
 * Filters the debug log, builds the upload's texts and sends them through one cloud function call.
 * SendLogsToSlackAsync runs the whole path: it picks the entries, stops early if none are left,
 * takes one snapshot of the device and the run through Source, and turns the call's result into an
 * outcome. Nothing is kept between calls, so the same entries can be sent again.
 */
#include "services/debug/SlackLogsUploader.h"

#include "cloud/FunctionCall.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "device/SystemInfo.h"
#include "novel/script/ScriptPlayer.h"
#include "services/analytics/DeviceInfo.h"
#include "services/player/PlayerLinks.h"

// Only references are kept, so all five objects must outlive the uploader and any upload still
// under way.
SlackLogsUploader::SlackLogsUploader(DebugLog& log, cloud::FunctionsClient& functions, const IPlayerAccount& account,
                                     const device::SystemInfo& system, const novel::ScriptPlayer& player)
    : _log(log), _functions(functions), _account(account), _system(system), _player(player) {}

Task<SlackLogsUpload> SlackLogsUploader::SendLogsToSlackAsync(SlackLogFilter filter) {
    std::vector<DebugLogEntry> kept;
    for (DebugLogEntry& entry : _log.Entries()) {
        if (MatchesSlackLogFilter(entry.type, filter)) kept.push_back(std::move(entry));
    }
    const auto count = int(kept.size());
    // With nothing kept, the function is not called at all; the outcome tells the caller, and its
    // entry count stays 0.
    if (kept.empty()) {
        Log::Warning(Format("CheatMenu: The debug console holds no logs matching the filter '{0}'.", EnumName(filter)));
        co_return {.outcome = SlackLogsUpload::Outcome::NothingToSend};
    }

    // Taken once and before the wait, so the time in the file name and the time in the header are
    // the same, and the script named is the one played when the upload was asked for.
    const SlackLogsSource source = Source();
    const QString header = BuildSlackLogsHeader(filter, count, source);
    const Json payload = {{"filename", SlackLogsFileName(source.utc).toStdString()},
                          {"title", SlackLogsTitle(filter).toStdString()},
                          {"initialComment", header.toStdString()},
                          {"content", BuildSlackLogFile(header, kept).toStdString()}};
    try {
        // An exception from the call is caught below and becomes the Failed outcome, with the
        // count of entries that were to be sent and the error's text.
        co_await SendFunctionAsync(_functions, "uploadSlackLogs", payload);
    } catch (const std::exception& error) {
        Log::Error(QString("CheatMenu: Failed to upload logs to Slack: ") + error.what());
        co_return {.outcome = SlackLogsUpload::Outcome::Failed, .entries = count, .error = error.what()};
    }
    Log::Info(Format("CheatMenu: Sent {0} log entries to Slack with the filter '{1}'.", count, EnumName(filter)));
    // The outcome is left at its default, Sent.
    co_return {.entries = count};
}

SlackLogsSource SlackLogsUploader::Source() const {
    // The device's own id signs the player in, so the logs name the device by the analytics' id instead.
    return {.utc = Clock::Current().WallTime().toUTC(),
            .appVersion = _system.appVersion,
            .platform = _system.platform,
            .deviceModel = _system.model,
            .deviceName = _system.name,
            .operatingSystem = _system.operatingSystem,
            .systemMemoryMegabytes = _system.memoryMegabytes,
            .playFabId = _account.PlayFabId(),
            .uuid = DeviceInfo::UniqueDeviceId(),
            .script = PlayedScript()};
}

// A story that waits at a choice or a `@stop` has a script but runs no command.
QString SlackLogsUploader::PlayedScript() const {
    // Without a playlist there is no script to name, so the player's spot is not asked for.
    if (!_player.Playlist()) return "Not playing";
    const novel::PlaybackSpot spot = _player.Spot();
    const QString line = _player.Playing() ? QString::number(spot.lineIndex + 1) : "-";
    return spot.scriptName + ", line " + line;
}
