// The author of a comment, a reply or a popular comment: the public name, the avatar in its frame, and the tap on any
// of them, or on the text, that opens the author's public profile. An avatar or frame id of 0 shows the first one.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "screens/shared/portrait/PlayerPortrait.h"

class CommentRows;

class CommentAuthorPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a comment row.")
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(PlayerPortrait* portrait READ Portrait CONSTANT)
    // A blank author id opens nothing.
    Q_PROPERTY(bool tappable READ Tappable NOTIFY changed)
public:
    CommentAuthorPresenter(CommentRows& rows, QObject* parent);

    // Ends when the frame and then the avatar are loaded.
    Task<> RenderAsync(QString playerId, QString username, int avatarId, int frameId);

    QString Name() const;
    bool Tappable() const;
    Q_INVOKABLE void OpenProfile() const;

signals:
    void changed();

private:
    PlayerPortrait* Portrait() { return &_portrait; }

    CommentRows& _rows;
    PlayerPortrait _portrait;
    QString _playerId;
    QString _username;
};
