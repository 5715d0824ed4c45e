// The gallery's panel for choosing among the released stories that have cards.
#pragma once

#include "screens/gallery/StoryView.h"

// A choice only goes out as OnStorySelected; the active id stays as it is until the gallery calls
// UpdateState().
class StorySelectionPopup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QList<QObject*> stories READ Stories CONSTANT)
    Q_PROPERTY(int activeStoryId MEMBER _activeStoryId NOTIFY changed)
    Q_PROPERTY(bool open MEMBER _open NOTIFY changed)
public:
    // To be called once, before QML reads the stories: it appends without clearing, and the
    // property is CONSTANT.
    void Init(GalleryService& gallery, RoundedCoversLoader& covers);

    Q_INVOKABLE void Show() { SetOpen(true); }
    Q_INVOKABLE void Hide() { SetOpen(false); }
    Q_INVOKABLE void SelectStory(int storyId) { emit OnStorySelected(storyId); }
    void UpdateNotifications();
    void UpdateState(int activeNovelId);

signals:
    void changed();
    void OnStorySelected(int storyId);

private:
    // The views in the list remain children of this object.
    QList<QObject*> Stories() const { return {_storyViews.begin(), _storyViews.end()}; }
    void SetOpen(bool open);

    QList<StoryView*> _storyViews;
    int _activeStoryId = 0;
    bool _open = false;
};
