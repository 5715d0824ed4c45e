/*
 * Reads and writes whole-number nodes by path. Each node method gets its client through
 * Database(), so the check that the engine is initialised covers them all.
 */
#include "services/backend/FirebaseDatabaseService.h"

#include <nlohmann/json.hpp>

cloud::DatabaseClient& FirebaseDatabaseService::Database() const {
    if (!_engine.Initialized()) throw Error("The database is not ready yet.");
    return _database;
}

Task<qint64> FirebaseDatabaseService::LoadDataNode(QString pathNode, qint64 defaultValue) {
    const auto node = co_await Database().Get(pathNode);
    if (!node->is_null()) co_return FromJson<qint64>(node.Value(), pathNode);
    // The default is stored before it is returned, so a failed write fails the load as well.
    co_await SaveDataNode(pathNode, defaultValue);
    co_return defaultValue;
}

Task<> FirebaseDatabaseService::SaveDataNode(QString pathNode, qint64 value) {
    const auto saved = co_await Database().Set(pathNode, value);
    // Nothing is read from the result of a write, so without this check a failed one would pass
    // unnoticed.
    if (!saved) throw cloud::Failure(saved.GetError());
}

Task<qint64> FirebaseDatabaseService::ChangeDataNode(QString pathNode, qint64 amount) {
    const auto changed = co_await Database().Increment(pathNode, amount);
    co_return FromJson<qint64>(changed.Value(), pathNode);
}

Task<bool> FirebaseDatabaseService::NodeExists(QString pathNode) {
    const auto node = co_await Database().Get(pathNode);
    co_return !node->is_null();
}
