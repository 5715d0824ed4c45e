/*
 * Loads, posts and moderates story comments through cloud functions. A read calls the backend,
 * drops null and blocked entries, gives each comment a story number, refreshes the authors and
 * then applies the blocks again, because the player may block someone while the profiles load. A
 * write builds its payload in layers: a head naming the story, comment or reply goes through
 * `Signed`, and posts and replies add their text and author details in `Written`. Like and reply
 * signals follow only once the awaited call has returned without an error.
 */
#include "services/social/CommentsService.h"

#include "cloud/FunctionCall.h"
#include "cloud/PlayFabClient.h"
#include "services/player/PlayerState.h"
#include "services/social/SocialProfilesService.h"

namespace {

std::string Text(const QString& text) {
    return text.toStdString();
}

// The rows ask for a comment again by its story's number, so a comment must carry one, written plainly.
void NameStory(CommentData& comment, int novelId) {
    // The number in the answer wins. Where `ParseInt` finds none, the story asked for stands in:
    // with `novelId` 12, such a comment leaves here as "12".
    comment.novelId = QString::number(ParseInt(comment.novelId).value_or(novelId));
}

// The addresses point into the caller's list, so they hold only while that list lives and is
// neither resized nor reassigned.
QList<CommentData*> Pointers(QList<CommentData>& comments) {
    QList<CommentData*> pointers;
    for (CommentData& comment : comments) pointers << &comment;
    return pointers;
}

}  // namespace

CommentsService::CommentsService(CommentsConfiguration& configuration, RemoteValues remote,
                                 cloud::FunctionsClient& functions, const cloud::PlayFabClient& playFab,
                                 SocialProfilesService& social)
    : ServiceWithRemoteConfig(configuration, std::move(remote)),
      _functions(functions),
      _playFab(playFab),
      _social(social) {
    // One signal is wired straight to the other. `BlockPlayerAsync` adds the id to the blocked set
    // before it emits, so a listener of `OnBlocked` that calls `LeaveOutBlocked` already gets the
    // new answer.
    connect(&social, &SocialProfilesService::PlayerBlocked, this, &CommentsService::OnBlocked);
}

Task<QList<CommentData>> CommentsService::GetAllCommentsByNovel(int novelId) {
    const auto answer = co_await CallFunctionAsync<QList<std::optional<CommentData>>>(_functions, "getAllComments",
                                                                                      {{"novelId", novelId}});
    QList<CommentData> comments;
    // `answer` is const, so the loop works on a copy of each entry; that copy is trimmed, named
    // and then moved into the list.
    for (std::optional<CommentData> comment : answer) {
        if (!comment || LeaveOutBlocked(*comment)) continue;
        NameStory(*comment, novelId);
        comments << std::move(*comment);
    }
    std::ranges::stable_sort(comments, {}, &CommentData::timestamp);
    // The pointers are taken after the last append and after the sort, and `comments` stays
    // untouched until the await returns. Growing the list in between could leave the refresh
    // writing to freed records.
    co_await RefreshAuthorProfilesAsync(Pointers(comments));
    // A block taken meanwhile holds for this answer too.
    QList<CommentData> shown;
    for (CommentData& comment : comments) {
        if (!LeaveOutBlocked(comment)) shown << std::move(comment);
    }
    co_return shown;
}

Task<std::optional<CommentData>> CommentsService::GetComment(int novelId, QString commentId) {
    auto comment = co_await CallFunctionAsync<std::optional<CommentData>>(
        _functions, "getComment", {{"novelId", novelId}, {"commentId", Text(commentId)}});
    if (!comment || LeaveOutBlocked(*comment)) co_return std::nullopt;
    // An answer without its own id takes the one asked for, so that a later like, reply or report
    // can still name the comment.
    if (comment->commentId.isEmpty()) comment->commentId = commentId;
    NameStory(*comment, novelId);
    // The pointer leads into the optional held by this coroutine, which stays in place across the
    // await.
    co_await RefreshAuthorProfilesAsync({&*comment});
    if (LeaveOutBlocked(*comment)) co_return std::nullopt;
    co_return comment;
}

Task<> CommentsService::PostComment(QString novelId, QString text, bool isBookCompleted) {
    if (text.isEmpty()) co_return;
    co_await SendFunctionAsync(_functions, "postComment", Written({{"novelId", Text(novelId)}}, text, isBookCompleted));
}

Task<> CommentsService::ReplyToComment(QString novelId, QString commentId, QString text, bool isBookCompleted) {
    if (text.isEmpty()) co_return;
    co_await SendFunctionAsync(
        _functions, "replyToComment",
        Written({{"novelId", Text(novelId)}, {"commentId", Text(commentId)}}, text, isBookCompleted));
    // A failed call throws out of the await above, so listeners hear only of replies that went
    // through. `ToggleLike` keeps the same order.
    emit OnReply(novelId, commentId);
}

Task<> CommentsService::ToggleLike(QString novelId, QString commentId, bool isLike) {
    Json payload = Target(novelId, commentId);
    payload["isLike"] = isLike;
    co_await SendFunctionAsync(_functions, "toggleLike", std::move(payload));
    emit OnLike(novelId, commentId);
}

Task<> CommentsService::ReportComment(QString novelId, QString commentId) {
    // No coroutine is needed here: the payload is complete before the function returns, and the
    // caller awaits the call's own task and receives its error. The other report and the two
    // deletes work the same way.
    return SendFunctionAsync(_functions, "reportComment", Target(novelId, commentId));
}

Task<> CommentsService::ReportReply(QString novelId, QString commentId, QString replyId) {
    return SendFunctionAsync(_functions, "reportReply", Target(novelId, commentId, replyId));
}

Task<> CommentsService::TryDeleteComment(QString novelId, QString commentId) {
    return SendFunctionAsync(_functions, "deleteComment", Target(novelId, commentId));
}

Task<> CommentsService::TryDeleteReply(QString novelId, QString commentId, QString replyId) {
    return SendFunctionAsync(_functions, "deleteReply", Target(novelId, commentId, replyId));
}

QString CommentsService::GetUserName() {
    const QString name = PlayerState::OwnPublicName();
    Log::Info("CommentsService:GetUserName: " + name);
    return name;
}

// What a player whom the reader blocked wrote is not shown: their comments, and their replies to others.
bool CommentsService::LeaveOutBlocked(CommentData& comment) const {
    // For a blocked author the whole comment is dropped by the caller, so its replies are left
    // untrimmed.
    if (_social.HasBlocked(comment.userId)) return true;
    // The reply pointer can be followed without a test because `JsonCodec<ReplyMap>::Read` never
    // stores a null reply.
    comment.replies.removeIf([this](const auto& entry) { return _social.HasBlocked(entry.second->userId); });
    return false;
}

// Fields are set by key, so a `userId` or `sessionTicket` already in `head` would be overwritten
// by those of the current session.
Json CommentsService::Signed(Json head) const {
    head["userId"] = Text(_playFab.PlayFabId());
    head["sessionTicket"] = Text(_playFab.SessionTicket());
    return head;
}

Json CommentsService::Target(const QString& novelId, const QString& commentId) const {
    return Signed({{"novelId", Text(novelId)}, {"commentId", Text(commentId)}});
}

Json CommentsService::Target(const QString& novelId, const QString& commentId, const QString& replyId) const {
    return Signed({{"novelId", Text(novelId)}, {"commentId", Text(commentId)}, {"replyId", Text(replyId)}});
}

Json CommentsService::Written(Json head, const QString& text, bool isBookCompleted) const {
    head["text"] = Text(text);
    head = Signed(std::move(head));
    head["username"] = Text(GetUserName());
    head["avatarId"] = PlayerState::SelectedPlayerIcon();
    head["frameId"] = PlayerState::SelectedPlayerIconFrame();
    head["completedNovel"] = isBookCompleted;
    head["playerLevel"] = PlayerState::PlayerLevel();
    return head;
}
