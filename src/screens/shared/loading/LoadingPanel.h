// Covers the way into a story and back out: it shows itself for as long as a slot loads or the state is reset.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QVariantMap>

#include "core/Timer.h"
#include "novel/uis/ManagedUI.h"
#include "services/player/PlayerLinks.h"

class AnimatedCoversService;
class StoriesStateService;
namespace novel {
class Navigator;
class ScriptPlayer;
class StateManager;
}  // namespace novel

class LoadingPanel : public novel::ManagedUI, public ILoadingPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString image MEMBER _image NOTIFY coverChanged)
    Q_PROPERTY(QString storyTitle MEMBER _storyTitle NOTIFY coverChanged)
    // The component that draws the animated cover, if there is one, and its values.
    Q_PROPERTY(QString coverTemplate MEMBER _coverTemplate NOTIFY coverChanged)
    Q_PROPERTY(QVariantMap coverData MEMBER _coverData NOTIFY coverChanged)
    Q_PROPERTY(QString tip READ Tip NOTIFY changed)
    Q_PROPERTY(double progress MEMBER _progress NOTIFY changed)
    Q_PROPERTY(double blackFade MEMBER _blackFade NOTIFY changed)
    Q_PROPERTY(bool leavingEndScreen MEMBER _leavingEndScreen NOTIFY changed)
public:
    LoadingPanel(novel::StateManager& state, novel::ScriptPlayer& player, StoriesStateService& stories,
                 AnimatedCoversService& animatedCovers, const novel::Navigator& navigator);

    Task<> TrySetBackground(int storyId) override;
    // Those of the story last given to `TrySetBackground`. They take turns while the panel shows.
    void TrySetTips() override;
    // The quieter look for the way back from the end screen. It lasts until the panel has hidden.
    void QuitFinalScreen(bool value);

    // Hides the home screen.
    void Show() override;
    void Hide() override;
    // A hide begins after a short wait, and a show during that wait calls it off.
    Task<> ChangeVisibilityAsync(bool visible, std::optional<double> seconds = {}) override;

    QString Tip() const { return _tips.value(0); }

signals:
    void changed();
    void coverChanged();

protected:
    void HandleVisibilityChanged(bool visible) override;

private:
    void SetProgress(double progress);
    void RotateTips();
    void FadeFromBlack();

    StoriesStateService& _stories;
    AnimatedCoversService& _animatedCovers;
    const novel::Navigator& _navigator;
    int _storyId = 0;
    CancellationSource _backgroundLoad;
    CancellationSource _visibilityChange;
    QString _image;
    QString _storyTitle;
    QString _coverTemplate;
    QVariantMap _coverData;
    QStringList _tips;
    Timer _tipRotation;
    Tween _blackFadeTween;
    double _progress = 0;
    double _blackFade = 0;
    bool _leavingEndScreen = false;
};
