// The bar at the top of a story: the diamond balance, and the way home.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/ManagedUI.h"
#include "screens/currency/AnimateCurrency.h"
#include "screens/playback/header/TopMenuAnimator.h"

class InGameHeader : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(AnimateCurrency* animation READ Animation CONSTANT)
    Q_PROPERTY(TopMenuAnimator* topMenu READ TopMenu CONSTANT)
public:
    InGameHeader() : ManagedUI({.layer = novel::UILayer::StoryBar}) {}
    void Start() override;

    Q_INVOKABLE void OnHomeButtonClick();

private:
    AnimateCurrency* Animation() { return &_animateCurrency; }
    TopMenuAnimator* TopMenu() { return &_topMenu; }

    AnimateCurrency _animateCurrency{"/InGameHeader", this};
    TopMenuAnimator _topMenu{this};
};
