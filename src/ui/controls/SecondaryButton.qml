import QtQuick
import Vantorel.Ui

// An action beside the main one.
LabelButton {
    id: button

    implicitHeight: Theme.buttonHeight
    horizontalPadding: Theme.spaceLarge
    textColor: Theme.text

    background: Rectangle {
        radius: height / 2
        color: button.down ? Theme.hairline : Theme.wash
        border.color: Theme.hairline
    }
}
