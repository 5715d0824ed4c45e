// One heart of the hunt over a playing story, which a script places with `@showHeart`. Found, it leaves the story
// after its take has played.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/ManagedUI.h"
#include "screens/shared/hearts/HeartViews.h"

class GameplayHeartHunt : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int heartId MEMBER _heartId NOTIFY heartChanged)
    Q_PROPERTY(bool heartShown MEMBER _heartShown NOTIFY heartChanged)
    Q_PROPERTY(HeartViews* hearts READ Hearts CONSTANT)
public:
    explicit GameplayHeartHunt(HeartViews& hearts)
        : ManagedUI({.layer = novel::UILayer::StoryBar, .role = novel::StoryRole::HiddenOnLoad}), _hearts(hearts) {}

    void SetHeartViewId(int id);
    Q_INVOKABLE void HideWithDelay(double seconds) { HideWithDelayAsync(seconds); }

signals:
    void heartChanged();

protected:
    void HandleVisibilityChanged(bool visible) override;

private:
    HeartViews* Hearts() const { return &_hearts; }
    Task<> HideWithDelayAsync(double seconds);

    HeartViews& _hearts;
    int _heartId = 0;
    bool _heartShown = false;
};
