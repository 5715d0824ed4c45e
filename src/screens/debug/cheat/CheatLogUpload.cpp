/*
 * Holds the chosen filter and starts uploads with it. Each upload gets its own copy of the filter,
 * so a change in the dropdown while one is running affects only later ones.
 */
#include "screens/debug/cheat/CheatLogUpload.h"

#include "core/Log.h"
#include "core/Text.h"
#include "services/debug/SlackLogsUploader.h"

CheatLogUpload::CheatLogUpload(SlackLogsUploader& uploader) : _uploader(uploader) {}

QStringList CheatLogUpload::FilterLabels() const {
    return SlackLogFilterLabels();
}

void CheatLogUpload::OnSlackLogFilterSelected(int value) {
    const auto& filters = EnumValues<SlackLogFilter>();
    // The view sends a plain int, and the cast alone would accept a number that names no filter,
    // so the value is looked up among the enum's own before it is stored.
    if (std::ranges::find(filters, SlackLogFilter(value)) == filters.end()) {
        Log::Warning(Format("CheatMenu: Unsupported Slack log filter value '{0}'.", value));
        emit changed();  // the dropdown goes back to the filter
        return;
    }
    _filter = SlackLogFilter(value);
    emit changed();
}

void CheatLogUpload::SendLogsToSlack() {
    SendLogsToSlackAsync(_filter);
}

Task<> CheatLogUpload::SendLogsToSlackAsync(SlackLogFilter filter) {
    SetStatus("Sending…");
    const SlackLogsUpload upload = co_await _uploader.SendLogsToSlackAsync(filter);
    switch (upload.outcome) {
        case SlackLogsUpload::Outcome::Sent: SetStatus(Format("Sent {0} entries", upload.entries)); break;
        case SlackLogsUpload::Outcome::NothingToSend: SetStatus("No entries match the filter"); break;
        case SlackLogsUpload::Outcome::Failed: SetStatus("Failed: " + upload.error); break;
    }
}
