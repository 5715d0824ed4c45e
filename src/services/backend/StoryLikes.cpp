#include "services/backend/StoryLikes.h"

#include "core/Clock.h"

Task<qint64> StoryLikes::GetAsync(int storyId) {
    const double now = Clock::Current().RealTime();
    const auto asked = _asked.constFind(storyId);
    if (asked != _asked.cend() && now - asked->at < kKeptSeconds) return asked->likes;

    const Task<qint64> likes = AskAsync(storyId);
    if (!likes.IsDone()) _asked.insert(storyId, {likes, now});
    return likes;
}

Task<qint64> StoryLikes::AskAsync(int storyId) {
    try {
        co_return co_await _database.GetLikesForStory(storyId);
    } catch (const Cancelled&) {
        throw;  // this service is gone
    } catch (...) {
        _asked.remove(storyId);  // the next tile asks again
        throw;
    }
}
