// An avatar in the editor's grid. A priced avatar that the player has not bought is locked.
#pragma once

#include "screens/profile/editor/PreviewButton.h"

class IconPreviewButton : public PreviewButton {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tiles are made in C++.")
public:
    using PreviewButton::PreviewButton;

    bool Owned() const override;
    bool Locked() const override { return Item().price > 0 && !Owned(); }

protected:
    QString ItemType() const override { return "avatar"; }
};
