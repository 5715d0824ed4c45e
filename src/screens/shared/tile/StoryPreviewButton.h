// The presenter of a story tile. Every tile makes its own, and a list that reuses the tile gives it another story. It
// shows nothing until its screen has given it the tiles' services.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "core/Cancellation.h"
#include "screens/shared/tile/StoryTexts.h"
#include "screens/shared/tile/StoryTiles.h"

// The properties share one signal, changed, so whatever happens makes a view read them all again.
// The cover and the likes are kept as fields because coroutines bring them later; the other texts
// have no copy here that could go stale.
class StoryPreviewButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StoryTiles* tiles READ Tiles WRITE SetTiles NOTIFY changed)
    Q_PROPERTY(int storyId READ StoryId WRITE SetStoryId NOTIFY changed)
    // A SortingBlockType: the kind of list that shows the tile.
    Q_PROPERTY(int sortingType MEMBER _sortingType NOTIFY changed)
    Q_PROPERTY(bool reportsTaps MEMBER _reportsTaps NOTIFY changed)
    Q_PROPERTY(bool optimizedTitleSize MEMBER _optimizedTitleSize NOTIFY changed)
    Q_PROPERTY(QString kind READ Kind NOTIFY changed)
    Q_PROPERTY(QString cover MEMBER _cover NOTIFY changed)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString genres READ Genres NOTIFY changed)
    Q_PROPERTY(QString likes MEMBER _likes NOTIFY changed)
    Q_PROPERTY(QString progress READ Progress NOTIFY changed)
    Q_PROPERTY(QString newEpisodes READ NewEpisodes NOTIFY changed)
    Q_PROPERTY(QString upcomingEpisodes READ UpcomingEpisodes NOTIFY changed)
    Q_PROPERTY(QString releaseDate READ ReleaseDate NOTIFY changed)
    Q_PROPERTY(bool comingSoon READ ComingSoon NOTIFY changed)
    Q_PROPERTY(bool newStory READ NewStory NOTIFY changed)
    Q_PROPERTY(bool hasNewEpisode READ HasNewEpisode NOTIFY changed)
    Q_PROPERTY(bool canRemind READ CanRemind NOTIFY changed)
public:
    using QObject::QObject;

    StoryTiles* Tiles() const { return _tiles; }
    // Null is allowed: it takes the tile off its services and leaves the cover and the likes
    // empty. The same pointer again does nothing.
    void SetTiles(StoryTiles* tiles);
    int StoryId() const { return _story.id; }
    // An id of 0 or below sets a default Story instead of looking one up.
    void SetStoryId(int storyId);

    QString Kind() const { return EnumName(SortingBlockType(_sortingType)); }
    QString Title() const;
    QString Genres() const { return StoryTexts::Genres(_story); }
    QString Progress() const { return StoryTexts::Progress(_story); }
    QString NewEpisodes() const { return StoryTexts::NewEpisodes(_story); }
    QString UpcomingEpisodes() const { return StoryTexts::UpcomingEpisodes(_story); }
    QString ReleaseDate() const { return StoryTexts::ReleaseDate(_story); }
    bool ComingSoon() const { return _story.isComingSoon; }
    bool NewStory() const { return _story.isNewStoryFlag; }
    bool HasNewEpisode() const;
    // False while the tile has no services, so a view can read it before they are set.
    bool CanRemind() const;

    // The tap.
    Q_INVOKABLE virtual void ActiveObject();
    Q_INVOKABLE void RemindMe();

signals:
    // Also passed on from StoryTiles::changed, so a new language or progress reaches the texts
    // without a reload.
    void changed();

protected:
    // Lets a subclass act on the story without being able to replace it.
    const Story& ShownStory() const { return _story; }

private:
    // Must follow any change of the story or the services, since it drops the requests made for
    // the old ones.
    void Load();
    // This token has to come from _shown and that of LoadLikesAsync from _likesShown, as renewing
    // a source is what drops its older request.
    Task<> LoadCoverAsync(CancellationToken shown);
    Task<> LoadLikesAsync(CancellationToken shown);

    // Reads as null once the services are destroyed, which is why the taps and CanRemind check it
    // first.
    QPointer<StoryTiles> _tiles;
    // Held by value and taken in SetStoryId. Setting the same id again returns early and doesn't
    // take it anew.
    Story _story;
    CancellationSource _shown;
    // Apart, since a count that changed is asked again alone.
    CancellationSource _likesShown;
    QString _cover;
    QString _likes;
    // An int for QML, cast back where it is read, so a view must set it to a value of that enum.
    int _sortingType = int(SortingBlockType::None);
    // Handed to StoryTiles::Open, which sends its event only when this is true.
    bool _reportsTaps = false;
    bool _optimizedTitleSize = true;
};
