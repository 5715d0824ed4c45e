// The texts of a debug-log upload: a header that says which run the logs come from, and a file of the header and the
// entries that the upload's filter kept, each with its type, repeat count, message and stack.
#pragma once

#include <QDateTime>
#include <vector>

#include "services/debug/SlackLogFilter.h"

// What the header tells of the device and the run.
struct SlackLogsSource {
    QDateTime utc;
    QString appVersion;
    QString platform;
    QString deviceModel;
    QString deviceName;
    QString operatingSystem;
    int systemMemoryMegabytes = 0;
    QString playFabId;
    QString uuid;
    // "Intro, line 12", "Intro, line -" while it runs no command, or "Not playing".
    QString script;
};

// "Unknown" for empty or blank text.
QString ValueOrUnknown(const QString& text);
// "[Warning] x3 message\nstack\n\n": the count from 2 on, the stack only when it holds more than blanks.
QString FormatSlackLogEntry(const DebugLogEntry& entry);
// Ends without a line break.
QString BuildSlackLogsHeader(SlackLogFilter filter, int entryCount, const SlackLogsSource& source);
QString BuildSlackLogFile(const QString& header, const std::vector<DebugLogEntry>& entries);
QString SlackLogsFileName(const QDateTime& utc);
QString SlackLogsTitle(SlackLogFilter filter);
