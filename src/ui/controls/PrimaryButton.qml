import QtQuick
import Vantorel.Ui

// The one main action of a screen.
LabelButton {
    id: button
    property bool premium: false

    implicitHeight: Theme.buttonHeight
    horizontalPadding: Theme.spaceWide
    textColor: Theme.textOnAccent

    background: Rectangle {
        radius: height / 2
        gradient: AccentGradient { premium: button.premium }
    }
}
