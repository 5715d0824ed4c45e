// The way out of an episode. It tells the reader where they are, offers two other stories, and saves before it leaves.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Flow.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/StateManager.h"
#include "novel/uis/ManagedUI.h"
#include "screens/shared/SharedLinks.h"
#include "screens/shared/tile/StoryTiles.h"
#include "services/player/ICustomSaves.h"

namespace novel {
class BigPrefabService;
class ScriptManager;
}  // namespace novel

// Holds what the view shows as a snapshot taken on showing; the values are not updated while the
// popup stays open.
class ExitPopup : public novel::ManagedUI, public IExitPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString novelTitleText MEMBER _novelTitleText NOTIFY changed)
    // With markup.
    Q_PROPERTY(QString episodeText MEMBER _episodeText NOTIFY changed)
    Q_PROPERTY(QString minutesLeftText MEMBER _minutesLeftText NOTIFY changed)
    Q_PROPERTY(double progress MEMBER _progress NOTIFY changed)
    Q_PROPERTY(QList<int> storyPreviews MEMBER _storyPreviews NOTIFY changed)
    Q_PROPERTY(StoryTiles* tiles READ Tiles CONSTANT)
public:
    ExitPopup(ICustomSaves& saves, novel::StateManager& state, novel::ScriptPlayer& player,
              novel::ScriptManager& scripts, novel::BigPrefabService& prefabs, StoryTiles& tiles);

    // Never null. The popup only refers to the tiles and does not own them.
    StoryTiles* Tiles() const { return &_tiles; }

    Q_INVOKABLE void Close();
    // Sends the quit event and then leaves.
    Q_INVOKABLE void Quit();
    // Leaves by the same steps as Quit, but without its analytics event.
    Q_INVOKABLE void BackToHome() { ExitToMainMenuAsync(); }

signals:
    void changed();

protected:
    void HandleVisibilityChanged(bool visible) override;

private:
    // Does nothing while an earlier call is still running.
    Task<> ExitToMainMenuAsync();

    // The services are held by reference, so they must outlive the popup and any exit still under
    // way.
    ICustomSaves& _saves;
    novel::StateManager& _state;
    novel::ScriptPlayer& _player;
    novel::ScriptManager& _scripts;
    novel::BigPrefabService& _prefabs;
    StoryTiles& _tiles;
    // Taken for the whole exit, across its waits.
    Flow _leaving;
    QString _novelTitleText;
    QString _episodeText;
    QString _minutesLeftText;
    // The part already read, from which the minutes left are worked out: 0.25 leaves three
    // quarters.
    double _progress = 0;
    QList<int> _storyPreviews;
};
