/*
 * Builds the texts of a log upload from values handed in, without reading any state of its own.
 * The header is made first, and BuildSlackLogFile puts it before the formatted entries, so the
 * same header can also serve outside the file.
 */
#include "services/debug/SlackLogs.h"

#include "core/Text.h"

QString ValueOrUnknown(const QString& text) {
    // Trimming only decides the test; text that holds more than blanks comes back unchanged.
    return text.trimmed().isEmpty() ? "Unknown" : text;
}

QString FormatSlackLogEntry(const DebugLogEntry& entry) {
    const QString count = entry.count >= 2 ? Format(" x{0}", entry.count) : QString();
    const QString stack = entry.stack.trimmed();
    // The line break belongs to the stack, so an entry without one leaves no empty line inside it.
    const QString stackLine = stack.isEmpty() ? QString() : '\n' + stack;
    return Format("[{0}]{1} {2}{3}\n\n", NameOf(entry.type), count, entry.message.trimmed(), stackLine);
}

QString BuildSlackLogsHeader(SlackLogFilter filter, int entryCount, const SlackLogsSource& source) {
    return "*Vantorel Devezuz logs*\n" + Format("*Filter:* {0} | *Entries:* {1}\n", EnumName(filter), entryCount) +
           Format("*UTC:* {0:yyyy-MM-dd HH:mm:ss}\n", source.utc) +
           Format("*App version:* {0} | *Platform:* {1}\n", source.appVersion, source.platform) + "*Device:* " +
           source.deviceModel + " (" + source.deviceName + ")\n" +
           Format("*OS:* {0} | *System memory:* {1} MB\n", source.operatingSystem, source.systemMemoryMegabytes) +
           "*PlayFab ID:* " + ValueOrUnknown(source.playFabId) + "\n*UUID:* " + ValueOrUnknown(source.uuid) +
           "\n*Script:* " + source.script;
}

QString BuildSlackLogFile(const QString& header, const std::vector<DebugLogEntry>& entries) {
    // The header ends without a line break, so two are needed to leave a blank line before the
    // first entry.
    QString file = header + "\n\n";
    for (const DebugLogEntry& entry : entries) file += FormatSlackLogEntry(entry);
    return file;
}

QString SlackLogsFileName(const QDateTime& utc) {
    // Precise to the second: two uploads within the same second get the same name.
    return Format("qvr-logs-{0:yyyyMMdd-HHmmss}.txt", utc);
}

QString SlackLogsTitle(SlackLogFilter filter) {
    return "Vantorel Devezuz logs - " + EnumName(filter);
}
