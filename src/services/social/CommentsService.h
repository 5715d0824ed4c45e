// The comments of the stories, kept on the backend: every story has a flat list of comments, each with its replies one
// level deep and the players who liked, disliked and reported it. Nothing is cached: every read asks the backend and
// hands out new records, with each author's name, avatar, frame and level taken afresh from their public profile.
// A failure is the error of the awaited task; nothing is retried or logged.
#pragma once

#include <memory>

#include "core/JsonRecord.h"
#include "core/Task.h"
#include "novel/Service.h"

// Only the keys count: a player likes a comment when their id is a key of its `likes`.
using PlayerIdSet = QMap<QString, bool>;

struct ReplyData {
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
    JSON_MEMBERS(userId, username, avatarId, frameId, completedNovel, playerLevel, text, timestamp, likes, dislikes)
};

// The replies of a comment by their ids, in the order the backend lists them. A reply is told apart by the object
// itself, so that a copy read from another answer is not taken for it.
using ReplyMap = QList<std::pair<QString, std::shared_ptr<ReplyData>>>;

struct CommentData {
    QString commentId;
    // The story's id as decimal text.
    QString novelId;
    QString userId;
    QString username;
    int avatarId = 0;
    int frameId = 0;
    bool completedNovel = false;
    int playerLevel = 0;
    QString text;
    qint64 timestamp = 0;
    PlayerIdSet likes;
    PlayerIdSet dislikes;
    PlayerIdSet reports;
    ReplyMap replies;
    JSON_MEMBERS(commentId, novelId, userId, username, avatarId, frameId, completedNovel, playerLevel, text, timestamp,
                 likes, dislikes, reports, replies)
};

namespace CommentsUtils {
// Whether the player wrote the comment, or with a reply id that reply; an id the comment lacks is not the player's.
bool IsYoursCommentOrReply(const CommentData& comment, const QString& replyId);
// The id under which this very reply object is kept in the comment; empty when it is not there.
QString GetReplyId(const CommentData& comment, const ReplyData* reply);
}  // namespace CommentsUtils

class CommentsService : public novel::Service {
    Q_OBJECT
public:
    // Oldest first; comments of the same moment keep the backend's order.
    Task<QList<CommentData>> GetAllCommentsByNovel(int novelId);
    // Nothing for an answer without a comment.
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
    // Gives each record its author's present name, avatar, frame and level, one profile request per distinct author.
    static Task<> RefreshAuthorProfilesAsync(QList<CommentData*> comments);

signals:
    // The backend took a like or dislike, or a reply, of that comment.
    void OnLike(const QString& novelId, const QString& commentId);
    void OnReply(const QString& novelId, const QString& commentId);
};
