// The cheat menu's log upload: sends the debug console's log, filtered, to the testers' chat. Each press is one more
// upload; the section says how the latest one ended.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Task.h"
#include "screens/debug/cheat/CheatSection.h"
#include "services/debug/SlackLogFilter.h"

class SlackLogsUploader;

class CheatLogUpload : public CheatSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The cheat menu makes it.")
    Q_PROPERTY(QStringList filterLabels READ FilterLabels CONSTANT)
    Q_PROPERTY(int filter READ Filter NOTIFY changed)
public:
    // What the filter is before the tester picks one.
    static constexpr SlackLogFilter DefaultFilter = SlackLogFilter::AllLogs;

    explicit CheatLogUpload(SlackLogsUploader& uploader);

    QStringList FilterLabels() const;
    int Filter() const { return int(_filter); }

    // A value that is no filter is logged and changes nothing.
    Q_INVOKABLE void OnSlackLogFilterSelected(int value);
    Q_INVOKABLE void SendLogsToSlack();

signals:
    void changed();

private:
    Task<> SendLogsToSlackAsync(SlackLogFilter filter);

    SlackLogsUploader& _uploader;
    SlackLogFilter _filter = DefaultFilter;
};
