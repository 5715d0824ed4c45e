// The author refresh: the backend keeps the name, avatar, frame and level that an author had when writing, and a
// reader sees the ones the author has now.
#include <QHash>
#include <QSet>

#include "services/social/CommentsService.h"
#include "services/social/SocialProfilesService.h"

namespace {

// Each author once, in the order of the comments and of their replies.
QStringList AuthorIds(const QList<CommentData*>& comments) {
    QStringList ids;
    QSet<QString> seen;
    const auto add = [&](const QString& id) {
        if (!id.trimmed().isEmpty() && !seen.contains(id)) {
            seen.insert(id);
            ids << id;
        }
    };
    for (const CommentData* comment : comments) {
        add(comment->userId);
        for (const auto& [replyId, reply] : comment->replies) {
            if (reply) add(reply->userId);
        }
    }
    return ids;
}

void ApplyProfile(const PublicSocialProfileData* profile, PostData& entry) {
    if (!profile) return;
    entry.username = profile->displayName.isNull() ? profile->name : profile->displayName;
    entry.avatarId = profile->avatarId;
    entry.frameId = profile->frameId;
    entry.playerLevel = profile->level;
}

}  // namespace

Task<> CommentsService::RefreshAuthorProfilesAsync(QList<CommentData*> comments) {
    comments.removeAll(nullptr);
    const QStringList ids = AuthorIds(comments);
    if (ids.isEmpty()) co_return;
    std::vector<Task<std::optional<PublicSocialProfileData>>> loads;
    for (const QString& id : ids) loads.push_back(LoadProfileAsync(id));
    const auto profiles = co_await WhenAll(std::move(loads));

    // Matched by the id that the profile gives, which is the id it was asked for.
    QHash<QString, const PublicSocialProfileData*> byAuthor;
    for (const auto& profile : profiles) {
        if (!profile || profile->profileId.trimmed().isEmpty() || byAuthor.contains(profile->profileId)) continue;
        byAuthor.insert(profile->profileId, &*profile);
    }
    for (CommentData* comment : comments) {
        ApplyProfile(byAuthor.value(comment->userId), *comment);
        for (const auto& [replyId, reply] : comment->replies) {
            if (reply) ApplyProfile(byAuthor.value(reply->userId), *reply);
        }
    }
}

// One author that cannot be had costs only their own refresh.
Task<std::optional<PublicSocialProfileData>> CommentsService::LoadProfileAsync(QString playerId) {
    try {
        co_return co_await _social.GetPublicProfileAsync(playerId);
    } catch (const std::exception& error) {
        Log::Warning(Format("CommentsService: unable to refresh profile '{0}'. {1}", playerId, error));
    }
    co_return std::nullopt;
}
