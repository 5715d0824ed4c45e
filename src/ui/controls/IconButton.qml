import QtQuick
import Vantorel.Ui

// A round button with one icon. `floating` gives it a ground of its own, for use over art.
Pressable {
    id: button
    property string iconName
    property color iconColor: Theme.text
    property bool floating: true

    pressedScale: 0.9

    background: Rectangle {
        radius: height / 2
        color: button.down ? Theme.surfaceRaised : button.floating ? Theme.glass : "transparent"
        border.color: button.floating ? Theme.hairline : "transparent"
    }

    Icon {
        anchors.centerIn: parent
        name: button.iconName
        color: button.iconColor
        size: Theme.iconSize - 2
    }
}
