import QtQuick
import Vantorel.Ui

// Rose to lilac from left to right; gold for what is premium.
Gradient {
    id: accent
    property bool premium: false

    orientation: Gradient.Horizontal

    GradientStop { position: 0; color: accent.premium ? Theme.gold : Theme.rose }
    GradientStop { position: 1; color: accent.premium ? Theme.goldDeep : Theme.lilac }
}
