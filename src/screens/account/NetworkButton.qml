import QtQuick
import Vantorel.Ui

// The main action of a network's sheet, in the network's colour rather than the game's.
LabelButton {
    id: button
    property color tint
    property color ink

    implicitHeight: Theme.buttonHeight - 4
    horizontalPadding: Theme.spaceWide
    textColor: ink

    background: Rectangle {
        radius: height / 2
        color: button.down ? Qt.darker(button.tint, 1.15) : button.tint
    }
}
