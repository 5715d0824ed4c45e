// What the comment rows, the reply rows, the manage window and the previews work with, and what a tap on an author
// does. The screen that makes them hands them this, so that a row needs nothing else. A row keeps no flow that must
// outlast it: a like or a deletion that has reached the backend goes on there when the row is gone.
#pragma once

#include <optional>

#include "novel/Service.h"
#include "services/social/CommentsService.h"

class PlayerProfileService;
class StoryTiles;
struct IPlayerAccount;
namespace device {
class Terms;
}
namespace novel {
class Navigator;
}

class CommentRows : public novel::Service {
    Q_OBJECT
public:
    CommentRows(CommentsService& comments, const IPlayerAccount& account, PlayerProfileService& profile,
                StoryTiles& tiles, const novel::Navigator& navigator, device::Terms& terms);

    CommentsService& Comments() const { return _comments; }
    PlayerProfileService& Profile() const { return _profile; }
    StoryTiles* Tiles() const { return &_tiles; }
    const novel::Navigator& Navigator() const { return _navigator; }
    // Empty before a login.
    QString PlayerId() const;
    bool LikedByPlayer(const CommentData& comment) const;

    // Whether a change that the backend took, of that story's comment, is one of the comment shown.
    static bool IsChangeOf(const CommentData& shown, const QString& novelId, const QString& commentId);
    // The comment as the backend has it now. Nothing when it is gone, or when its story's id is not a number.
    Task<std::optional<CommentData>> FetchAgainAsync(CommentData shown) const;
    // The same, with nothing for a failure as well, for a row that keeps what it shows.
    Task<std::optional<CommentData>> TryFetchAgainAsync(CommentData shown) const;
    // Over whatever shows, for an id that is not blank; nothing in a game without that screen.
    void OpenProfile(const QString& playerId) const;

signals:
    // What every row shows may read differently: the language has changed.
    void changed();

private:
    CommentsService& _comments;
    const IPlayerAccount& _account;
    PlayerProfileService& _profile;
    StoryTiles& _tiles;
    const novel::Navigator& _navigator;
};
