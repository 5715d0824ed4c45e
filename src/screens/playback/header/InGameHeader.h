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
    explicit InGameHeader(Wallet& wallet)
        : ManagedUI({.layer = novel::UILayer::StoryBar}), _wallet(wallet), _topMenu(wallet, this) {}
    void Start() override;

    Q_INVOKABLE void OnHomeButtonClick();

private:
    AnimateCurrency* Animation() { return &_animateCurrency; }
    TopMenuAnimator* TopMenu() { return &_topMenu; }

    Wallet& _wallet;
    AnimateCurrency _animateCurrency{"/InGameHeader", _wallet, this};
    TopMenuAnimator _topMenu;
};
