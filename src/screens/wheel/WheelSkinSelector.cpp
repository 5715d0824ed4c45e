/*
 * Holds the current skin and turns its content paths into picture addresses on request. Until the
 * first SetSkin every address is empty.
 */
#include "screens/wheel/WheelSkinSelector.h"

#include "core/Content.h"

namespace {

// Taking the picture as a pointer to member lets the getters share one check for a missing skin.
QString Address(const std::optional<WheelSkin>& skin, QString WheelSkin::* picture) {
    return skin ? Content::PictureAddress((*skin).*picture) : QString();
}

}  // namespace

void WheelSkinSelector::SetSkin(const WheelSkin& skin) {
    if (_skin == skin) return;
    _skin = skin;
    emit changed();
}

QString WheelSkinSelector::WheelBase() const {
    return Address(_skin, &WheelSkin::wheelBase);
}

QString WheelSkinSelector::Wheel() const {
    return Address(_skin, &WheelSkin::wheel);
}

QString WheelSkinSelector::SpinButton() const {
    return Address(_skin, &WheelSkin::spinButton);
}

QString WheelSkinSelector::ManHand() const {
    return Address(_skin, &WheelSkin::manHand);
}
