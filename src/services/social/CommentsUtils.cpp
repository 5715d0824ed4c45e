/*
 * Reads and writes the replies of a comment and answers whose they are. The codec keeps them as a
 * list of id and object pairs, which preserves the backend's order, and the helpers search that
 * list by id or by object address.
 */
#include "cloud/PlayFabClient.h"
#include "novel/Engine.h"
#include "services/social/CommentsService.h"

void JsonCodec<ReplyMap>::Read(const JsonIn& in, ReplyMap& replies) {
    replies.clear();
    for (size_t i = 0, count = in.MemberCount(); i < count; ++i) {
        const auto [id, reply] = in.MemberAt(i);
        if (reply.IsNull()) continue;
        // The pair is appended first and filled in place, which gives every reply an object of its
        // own.
        replies.emplace_back(id, std::make_shared<ReplyData>());
        ReadJson(reply, *replies.back().second);
    }
}

void JsonCodec<ReplyMap>::Write(JsonOut out, const ReplyMap& replies) {
    out.SetObject();
    for (const auto& [id, reply] : replies) WriteJson(out.AddMember(id.toStdString()), reply);
}

namespace CommentsUtils {

bool IsYoursCommentOrReply(const CommentData& comment, const QString& replyId) {
    const QString& playerId = novel::Get<cloud::PlayFabClient>().PlayFabId();
    // Before a login nothing is the player's, not even a record without an author.
    if (playerId.isEmpty()) return false;
    if (replyId.isEmpty()) return comment.userId == playerId;
    // If an id occurs twice, the first entry decides.
    const auto reply = std::ranges::find(comment.replies, replyId, &ReplyMap::value_type::first);
    return reply != comment.replies.end() && reply->second && reply->second->userId == playerId;
}

QString GetReplyId(const CommentData& comment, const ReplyData* reply) {
    if (!reply) return {};
    // Addresses are compared, not contents: an identical reply from a second read yields an empty
    // id.
    const auto found = std::ranges::find(comment.replies, reply, [](const auto& entry) { return entry.second.get(); });
    return found == comment.replies.end() ? QString() : found->first;
}

}  // namespace CommentsUtils
