// Where the game would keep its critical log lines, to travel with the global save. It keeps none: its record in the
// global save is always an empty list, whatever a save that is read held, so that no log line ever leaves the device
// that way.
#pragma once

#include <QStringList>

#include "core/JsonRecord.h"
#include "novel/Service.h"

class ILogStashService {
public:
    virtual ~ILogStashService() = default;
    virtual void StashLog(const QString& text) = 0;
};

class LogStashService : public novel::Service, public ILogStashService {
    Q_OBJECT
public:
    static constexpr auto RecordName = "LogStashService";

    struct GlobalState {
        QStringList criticalLogs;
        JSON_MEMBERS(criticalLogs)
    };

    // Keeps nothing.
    void StashLog(const QString& /*text*/) override {}

    void SaveGlobalState(novel::StateMap& state) const override { state.Set(RecordName, GlobalState()); }
    // Reads nothing: the next save writes the empty record again.
    void LoadGlobalState(const novel::StateMap& /*state*/) override {}
};
