/*
 * Holds what comment and reply rows share: the services they call, the questions several of them
 * ask about a comment, and the way to an author's profile. A row that hears of a change tests it
 * with IsChangeOf and then fetches its comment again through one of the two fetches, which differ
 * only in how a failure reaches the caller. A language change is passed on as one signal, so rows
 * connect here and not to the terms.
 */
#include "screens/comments/rows/CommentRows.h"

#include "device/Terms.h"
#include "novel/uis/Navigator.h"
#include "screens/shared/SharedLinks.h"
#include "screens/shared/tile/StoryTiles.h"
#include "services/player/PlayerLinks.h"

CommentRows::CommentRows(CommentsService& comments, const IPlayerAccount& account, PlayerProfileService& profile,
                         StoryTiles& tiles, const novel::Navigator& navigator, device::Terms& terms)
    : _comments(comments), _account(account), _profile(profile), _tiles(tiles), _navigator(navigator) {
    connect(&terms, &device::Terms::OnChanged, this, &CommentRows::changed);
}

QString CommentRows::PlayerId() const {
    return _account.PlayFabId();
}

bool CommentRows::LikedByPlayer(const CommentData& comment) const {
    const QString player = PlayerId();
    // Without a login the id is empty, and an empty id must never count as a like.
    return !player.isEmpty() && comment.likes.contains(player);
}

bool CommentRows::IsChangeOf(const CommentData& shown, const QString& novelId, const QString& commentId) {
    // A row that shows nothing yet has empty ids, which would otherwise equal a change that
    // carries empty ids.
    return !shown.commentId.isEmpty() && shown.novelId == novelId && shown.commentId == commentId;
}

Task<std::optional<CommentData>> CommentRows::FetchAgainAsync(CommentData shown) const {
    bool numeric = false;
    const int storyId = shown.novelId.toInt(&numeric);
    // "12" is fetched as story 12; "abc" or an empty id ends here without a call to the backend.
    if (!numeric) co_return std::nullopt;
    co_return co_await _comments.GetComment(storyId, shown.commentId);
}

Task<std::optional<CommentData>> CommentRows::TryFetchAgainAsync(CommentData shown) const {
    try {
        co_return co_await FetchAgainAsync(std::move(shown));
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

void CommentRows::OpenProfile(const QString& playerId) const {
    if (playerId.trimmed().isEmpty()) return;
    if (auto* profile = _navigator.Find<IPublicProfileUI>()) profile->Show(playerId);
}
