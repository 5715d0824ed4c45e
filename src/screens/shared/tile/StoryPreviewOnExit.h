// The tile of a recommended story on the leave popup and the end screen: it opens its story without going home first.
#pragma once

#include "core/Flow.h"
#include "screens/shared/tile/StoryPreviewButton.h"

class StoryPreviewOnExit : public StoryPreviewButton {
    Q_OBJECT
    QML_ELEMENT
public:
    using StoryPreviewButton::StoryPreviewButton;

    void ActiveObject() override;

signals:
    // The episode is locked. The screen that shows the tile leaves for home, where that episode's screen then opens.
    void backToHome();

private:
    Flow _tap;
};
