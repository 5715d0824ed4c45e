import QtQuick
import Vantorel.Ui

// The check on the corner of the tile that holds the choice being edited.
Rectangle {
    objectName: "selectedMark"
    width: 24
    height: width
    radius: width / 2
    gradient: AccentGradient {}

    Icon {
        anchors.centerIn: parent
        name: "check"
        size: 16
        color: Theme.textOnAccent
    }
}
