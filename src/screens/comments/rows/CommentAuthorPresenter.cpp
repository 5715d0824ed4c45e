/*
 * Keeps the id and name of a comment's author and passes the picture ids on to the portrait. The
 * name is announced before the portrait starts to load, so it does not wait for the images.
 */
#include "screens/comments/rows/CommentAuthorPresenter.h"

#include "screens/comments/rows/CommentRows.h"
#include "services/player/PlayerProfileValues.h"

namespace {

int ShownId(int id) {
    return id == 0 ? 1 : id;
}

}  // namespace

CommentAuthorPresenter::CommentAuthorPresenter(CommentRows& rows, QObject* parent)
    : QObject(parent), _rows(rows), _portrait(rows.Profile(), this) {
    // The anonymous name is the language's.
    connect(&rows, &CommentRows::changed, this, &CommentAuthorPresenter::changed);
}

Task<> CommentAuthorPresenter::RenderAsync(QString playerId, QString username, int avatarId, int frameId) {
    _playerId = playerId;
    _username = username;
    emit changed();
    // Hands on the portrait's own task; this method is no coroutine, so the lines above run during
    // the call.
    return _portrait.LoadAsync(ShownId(avatarId), ShownId(frameId));
}

QString CommentAuthorPresenter::Name() const {
    // Worked out at each read rather than stored, so that a `changed` passed on from the rows
    // brings the name in the new language.
    return PlayerState::GetPublicPlayerName(_username);
}

bool CommentAuthorPresenter::Tappable() const {
    return !_playerId.trimmed().isEmpty();
}

void CommentAuthorPresenter::OpenProfile() const {
    _rows.OpenProfile(_playerId);
}
