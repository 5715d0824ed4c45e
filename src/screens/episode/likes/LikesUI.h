// The like and dislike actions of the story on the episode screen, with the story's like counter shown live. A player
// likes a story once, for good, and is granted a bonus of diamonds for it; a dislike is taken back by a second one, and
// a like replaces it. A liked story cannot be disliked.
//
// Callers may rely on this:
// - One like or dislike runs at a time; a tap meanwhile does nothing.
// - The player's like or dislike is recorded only once the backend has counted it, and a like's bonus is granted in
//   the same frame as its record, so that a failure loses nothing and a kill pays nothing twice.
// - A like or dislike ends for the story it began with, whichever story is shown by then; only the shown story's
//   counter is listened to.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Cancellation.h"
#include "core/Flow.h"
#include "core/Json.h"

class FirebaseDatabaseService;
class ICustomSaves;
class StoryLikes;
class Wallet;

class LikesUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to the episode screen.")
    Q_PROPERTY(QString countLikes MEMBER _countLikes NOTIFY changed)
    Q_PROPERTY(bool liked READ Liked NOTIFY changed)
public:
    static constexpr int kLikeBonusDiamonds = 2;

    LikesUI(FirebaseDatabaseService& database, StoryLikes& likes, Wallet& wallet, ICustomSaves& saves, QObject* parent);

    // Shows the story's counter, and listens to it from now on instead of the one before.
    void ChangeStoryId(int storyId);
    bool Liked() const;

    Q_INVOKABLE void OnClickLike();
    Q_INVOKABLE void OnClickDislike();

signals:
    // After a like was counted, with the diamonds that it added.
    void ClaimLikeBonusDiamonds(int diamonds);
    void changed();

private:
    Task<> ListenAsync(int storyId, CancellationToken shown);
    void OnValueChanged(int storyId, const Json& value);
    // Each holds `running` to its end, so that no other like or dislike starts meanwhile.
    Task<> LikeAsync(int storyId, Flow::Guard running);
    Task<> ToggleDislikeAsync(int storyId, Flow::Guard running);
    void ShowCount(int storyId, qint64 likes);

    FirebaseDatabaseService& _database;
    StoryLikes& _likes;
    Wallet& _wallet;
    ICustomSaves& _saves;
    Flow _toggle;
    CancellationSource _shown;
    std::unique_ptr<QObject> _listener;
    int _storyId = 0;
    QString _countLikes;
};
