// One story in the gallery's selector: its cover, its collection, and a dot while a bonus can be claimed.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "screens/gallery/CollectionProgress.h"
#include "services/catalogue/CoverServices.h"

// Only the title and the cover are stored. The progress and the dot are worked out from the
// service at each read, so emitting changed() is all a refresh takes.
class StoryView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int storyId READ StoryId CONSTANT)
    Q_PROPERTY(QString title MEMBER _title CONSTANT)
    Q_PROPERTY(QString cover MEMBER _cover NOTIFY changed)
    Q_PROPERTY(QString progressText READ ProgressText NOTIFY changed)
    Q_PROPERTY(double progress READ Progress NOTIFY changed)
    Q_PROPERTY(bool notification READ HasNotification NOTIFY changed)
public:
    StoryView(GalleryService& gallery, RoundedCoversLoader& covers, const Story& story, QObject* parent);

    int StoryId() const { return _storyId; }
    // GalleryPopup gets here on every show and after a claimed bonus, when the dot can change
    // without an art being unlocked.
    void UpdateNotificationStatus() { emit changed(); }

signals:
    void changed();

private:
    QString ProgressText() const { return CollectionProgress::Of(_gallery, _storyId).Text(); }
    double Progress() const { return CollectionProgress::Of(_gallery, _storyId).Fill(); }
    bool HasNotification() const { return _gallery.IsRewardReadyForStory(_storyId); }
    // The task is taken by value, so it lives in the coroutine's frame while the cover loads.
    Task<> ShowCoverAsync(Task<novel::Picture> loading);

    GalleryService& _gallery;
    const int _storyId;
    QString _title;
    QString _cover;
};
