// The comments of the stories, kept on the backend: every story has a flat list of comments, each with its replies one
// level deep and the players who liked, disliked and reported it. Nothing is cached: every read asks the backend and
// hands out new records, with each author's name, avatar, frame and level taken afresh from their public profile.
// A failure is the error of the awaited task; nothing is retried or logged. The reads carry no identity, so the
// service itself leaves out what players whom the player blocked wrote, and says when a block leaves out more.
//
// An answer is read forgivingly where that costs nothing: a list or map that is null reads as empty, a null comment or
// reply is left out, and every comment handed out names its story by a number, the story asked for where the answer
// gives none.
#pragma once

#include <memory>

#include "core/JsonRecord.h"
#include "core/Task.h"
#include "services/foundation/ServiceWithRemoteConfig.h"

class SocialProfilesService;
struct PublicSocialProfileData;
namespace cloud {
class FunctionsClient;
class PlayFabClient;
}  // namespace cloud

// Only the keys count: a player likes a comment when their id is a key of its `likes`.
using PlayerIdSet = QMap<QString, bool>;

// What a comment and a reply both carry: the author as they were when writing, the text, its moment and the reactions.
struct PostData {
    QString userId;
    QString username;
    int avatarId = 0;
    int frameId = 0;
    bool completedNovel = false;
    int playerLevel = 0;
    QString text;
    // Milliseconds since the epoch, set by the backend.
    qint64 timestamp = 0;
    PlayerIdSet likes;
    PlayerIdSet dislikes;
};

struct ReplyData : PostData {
    JSON_MEMBERS(userId, username, avatarId, frameId, completedNovel, playerLevel, text, timestamp, likes, dislikes)
};

// The replies of a comment by their ids, in the order the backend lists them. A reply is told apart by the object
// itself, so that a copy read from another answer is not taken for it.
using ReplyMap = QList<std::pair<QString, std::shared_ptr<ReplyData>>>;

// Read from an object in the order of its members; a reply that is null is left out.
template <>
struct JsonCodec<ReplyMap> {
    static void Read(const JsonIn& in, ReplyMap& replies);
    static void Write(JsonOut out, const ReplyMap& replies);
};

struct CommentData : PostData {
    QString commentId;
    // The story's id as decimal text.
    QString novelId;
    PlayerIdSet reports;
    ReplyMap replies;
    JSON_MEMBERS(commentId, novelId, userId, username, avatarId, frameId, completedNovel, playerLevel, text, timestamp,
                 likes, dislikes, reports, replies)
};

namespace CommentsUtils {
// Whether the player logged in wrote the comment, or with a reply id that reply; an id the comment lacks is not the
// player's.
bool IsYoursCommentOrReply(const CommentData& comment, const QString& replyId);
// The id under which this very reply object is kept in the comment; empty when it is not there.
QString GetReplyId(const CommentData& comment, const ReplyData* reply);
}  // namespace CommentsUtils

// Nothing of the comments reads it: it names only the remote key.
struct CommentsConfiguration : RemoteConfiguration {
    static constexpr auto kName = "CommentsConfiguration";
    JSON_MEMBERS(RemoteVariableID)
};

class CommentsService : public ServiceWithRemoteConfig<CommentsConfiguration> {
    Q_OBJECT
public:
    CommentsService(CommentsConfiguration& configuration, RemoteValues remote, cloud::FunctionsClient& functions,
                    const cloud::PlayFabClient& playFab, SocialProfilesService& social);

    // Oldest first; comments of the same moment keep the backend's order.
    Task<QList<CommentData>> GetAllCommentsByNovel(int novelId);
    // Nothing for an answer without a comment, or for one by a player whom the player blocked.
    Task<std::optional<CommentData>> GetComment(int novelId, QString commentId);
    // Empty text sends nothing; blank text is sent.
    Task<> PostComment(QString novelId, QString text, bool isBookCompleted);
    Task<> ReplyToComment(QString novelId, QString commentId, QString text, bool isBookCompleted);
    Task<> ToggleLike(QString novelId, QString commentId, bool isLike);
    Task<> ReportComment(QString novelId, QString commentId);
    Task<> ReportReply(QString novelId, QString commentId, QString replyId);
    Task<> TryDeleteComment(QString novelId, QString commentId);
    Task<> TryDeleteReply(QString novelId, QString commentId, QString replyId);

    // The player's public name, as posts carry it.
    static QString GetUserName();
    // Takes out of `comment` the replies of players whom the player blocked; true when the comment itself is one's.
    bool LeaveOutBlocked(CommentData& comment) const;
    // Gives each record and its replies their author's present name, avatar, frame and level, with one profile request
    // per distinct author, all at once. An author whose profile cannot be had keeps what the record holds.
    Task<> RefreshAuthorProfilesAsync(QList<CommentData*> comments);

signals:
    // The backend took a like or dislike, or a reply, of that comment.
    void OnLike(const QString& novelId, const QString& commentId);
    void OnReply(const QString& novelId, const QString& commentId);
    // The player has blocked that player: what a screen keeps of theirs goes, by `LeaveOutBlocked`.
    void OnBlocked(const QString& playerId);

private:
    // What `head` names, followed by the player who writes and the ticket that shows it is them.
    Json Signed(Json head) const;
    // The comment, or the reply, that a write names.
    Json Target(const QString& novelId, const QString& commentId) const;
    Json Target(const QString& novelId, const QString& commentId, const QString& replyId) const;
    // A post or reply: what `head` names, the text, the player, and the author's details as they stand now.
    Json Written(Json head, const QString& text, bool isBookCompleted) const;
    Task<std::optional<PublicSocialProfileData>> LoadProfileAsync(QString playerId);

    cloud::FunctionsClient& _functions;
    const cloud::PlayFabClient& _playFab;
    SocialProfilesService& _social;
};
