// The counters under the profile's header: the cards collected, the followers and the players followed. The cards
// come from the gallery, the others from the backend's copy of the public profile, asked for again after a block. A
// follow or unfollow made while that is asked for wins over its answer; a failed answer leaves the counters as they
// were.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Flow.h"
#include "core/Task.h"

class GalleryService;
class SocialProfilesService;

class ProfileCounters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Counters are made in C++.")
    Q_PROPERTY(QString openedCards MEMBER _openedCards NOTIFY changed)
    Q_PROPERTY(QString followers MEMBER _followers NOTIFY changed)
    Q_PROPERTY(QString following MEMBER _following NOTIFY changed)
public:
    // `loading` is held while the backend is asked.
    ProfileCounters(SocialProfilesService& social, const GalleryService& gallery, Flow& loading, QObject* parent);

    Task<> RefreshAsync();

signals:
    void changed();

private:
    void OnFollowingCountChanged(int delta);
    void ShowFollowing(int count);

    SocialProfilesService& _social;
    const GalleryService& _gallery;
    Flow& _loading;
    int _followingCount = 0;
    // Raised by every follow or unfollow, so that an answer asked for before one is not taken.
    int _followingVersion = 0;
    QString _openedCards = "0";
    QString _followers = "0";
    QString _following = "0";
};
