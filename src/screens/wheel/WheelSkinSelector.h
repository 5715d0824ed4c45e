// Puts a skin's pictures into the four images of the wheel's frame: the base, the wheel, the spin button and the
// presenter's hand.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "screens/wheel/WheelSkin.h"

class WheelSkinSelector : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to the fortune wheel.")
    Q_PROPERTY(QString wheelBase READ WheelBase NOTIFY changed)
    Q_PROPERTY(QString wheel READ Wheel NOTIFY changed)
    Q_PROPERTY(QString spinButton READ SpinButton NOTIFY changed)
    Q_PROPERTY(QString manHand READ ManHand NOTIFY changed)
public:
    void SetSkin(const WheelSkin& skin);

    // As picture addresses.
    QString WheelBase() const;
    QString Wheel() const;
    QString SpinButton() const;
    QString ManHand() const;

signals:
    void changed();

private:
    std::optional<WheelSkin> _skin;
};
