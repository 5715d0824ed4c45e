/*
 * Gives the filters their labels and decides by an entry's type whether a filter keeps it.
 */
#include "services/debug/SlackLogFilter.h"

QStringList SlackLogFilterLabels() {
    return {"Only Errors", "Only Warnings", "All Logs"};
}

bool MatchesSlackLogFilter(LogType type, SlackLogFilter filter) {
    switch (filter) {
        case SlackLogFilter::OnlyErrors:
            // Failed asserts and exceptions count as errors too.
            return type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
        case SlackLogFilter::OnlyWarnings: return type == LogType::Warning;
        case SlackLogFilter::AllLogs: return true;
    }
    // Reached only by a number cast to the enum that is none of its members; it keeps nothing.
    return false;
}
