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

void StoryLikes::Keep(int storyId, qint64 likes) {
    // A failed request is never kept, so what is kept and done has a count.
    const auto kept = _asked.constFind(storyId);
    const bool known = kept != _asked.cend() && kept->likes.IsDone() && kept->likes.Result() == likes;
    _asked.insert(storyId, {Completed(likes), Clock::Current().RealTime()});
    if (!known) emit Changed(storyId);
}

Task<qint64> StoryLikes::AskAsync(int storyId) {
    try {
        co_return co_await _database.GetLikesForStory(storyId);
    } catch (const Cancelled&) {
        throw;  // this service is gone
    } catch (...) {
        // The next tile asks again, unless a count came otherwise meanwhile.
        const auto asked = _asked.constFind(storyId);
        if (asked != _asked.cend() && !asked->likes.IsDone()) _asked.remove(storyId);
        throw;
    }
}
