// The bar at the top of a story: the diamond balance, the pause button that opens the settings, the way home, and the
// backlog of what has been read.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/FontSettings.h"
#include "novel/uis/ManagedUI.h"
#include "screens/currency/AnimateCurrency.h"
#include "screens/playback/header/TopMenuAnimator.h"
#include "services/player/PlayerLinks.h"

class PlayFabDataService;

class InGameHeader : public novel::ManagedUI, public IStoryHeader {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(AnimateCurrency* animation READ Animation CONSTANT)
    Q_PROPERTY(TopMenuAnimator* topMenu READ TopMenu CONSTANT)
    // The reader's choice of font, for the view's FontChanger.
    Q_PROPERTY(novel::FontSettings* fontSettings READ Fonts CONSTANT)
public:
    InGameHeader(PlayFabDataService& playFab, Wallet& wallet, novel::ChoiceHandlerManager& choices,
                 const novel::Navigator& navigator, novel::FontSettings& fonts);
    void Start() override;

    Q_INVOKABLE void OnPauseClick();
    Q_INVOKABLE void OnHomeButtonClick();
    Q_INVOKABLE void OnBacklogClick();

private:
    AnimateCurrency* Animation() { return &_animateCurrency; }
    TopMenuAnimator* TopMenu() { return &_topMenu; }
    novel::FontSettings* Fonts() const { return &_fonts; }

    PlayFabDataService& _playFab;
    Wallet& _wallet;
    const novel::Navigator& _navigator;
    novel::FontSettings& _fonts;
    AnimateCurrency _animateCurrency{"/InGameHeader", _wallet, this};
    TopMenuAnimator _topMenu;
};
