// The like counts that story tiles show. A story's count is asked of the database once and kept for a few minutes, so
// that lists which make their tiles anew as they scroll, and every visit to home, do not ask again for each tile. Tiles
// that ask at the same time share one request; a failed request is not kept. A count that the game learns otherwise
// (its own like, the live counter of the episode screen) replaces the kept one at once, and `Changed` tells the tiles.
#pragma once

#include <QHash>

#include "services/backend/FirebaseDatabaseService.h"

class StoryLikes : public novel::Service {
    Q_OBJECT
public:
    static constexpr double kKeptSeconds = 300;

    explicit StoryLikes(FirebaseDatabaseService& database) : _database(database) {}

    Task<qint64> GetAsync(int storyId);
    // Keeps the count as if it had just been asked.
    void Keep(int storyId, qint64 likes);

signals:
    void Changed(int storyId);

private:
    struct Asked {
        Task<qint64> likes;
        double at;
    };

    Task<qint64> AskAsync(int storyId);

    FirebaseDatabaseService& _database;
    QHash<int, Asked> _asked;
};
