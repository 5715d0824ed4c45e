// The public like and dislike counters of the stories, in the realtime database. Whatever fails throws, as does any
// use before the engine is initialised; nothing is logged or retried.
#pragma once

#include "cloud/DatabaseClient.h"
#include "novel/Engine.h"

class FirebaseDatabaseService : public novel::Service {
    Q_OBJECT
public:
    FirebaseDatabaseService(novel::Engine& engine, cloud::DatabaseClient& database)
        : _engine(engine), _database(database) {}

    static QString LikePath(int storyId) { return Format("LIKES_STORY/storyId_{0}/like", storyId); }
    static QString DislikePath(int storyId) { return Format("LIKES_STORY/storyId_{0}/dislike", storyId); }

    // For listeners and atomic changes.
    cloud::DatabaseClient& Database() const;

    // A missing node is created with the default.
    Task<qint64> LoadDataNode(QString pathNode, qint64 defaultValue);
    Task<> SaveDataNode(QString pathNode, qint64 value);
    Task<bool> NodeExists(QString pathNode);
    // Moves a counter by `amount` in one step, so that the changes of several devices add up; gives its new value.
    Task<qint64> ChangeDataNode(QString pathNode, qint64 amount);

    Task<qint64> GetLikesForStory(int storyId) { return LoadDataNode(LikePath(storyId), 0); }

private:
    novel::Engine& _engine;
    cloud::DatabaseClient& _database;
};
