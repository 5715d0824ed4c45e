import QtQuick
import Vantorel.Ui

// One tab of the navigation bar. The current one is wider and lit, and may show an arrow in place of its icon.
Pressable {
    id: button
    property real barWidth
    property string iconName
    property bool active: false
    property bool scrollUpActive: false
    // Shows a dot: something waits there.
    property bool marked: false
    property real arrow: active && scrollUpActive ? 1 : 0
    readonly property color tint: active ? Theme.lilac : Theme.textMuted

    width: barWidth * (active ? 0.235 : 0.191)
    height: 56

    Behavior on width {
        NumberAnimation { duration: 220; easing.type: Easing.OutQuad }
    }
    Behavior on arrow {
        NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
    }

    Rectangle {
        id: pill
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.spaceTiny
        width: parent.width - Theme.spaceHuge
        height: 32
        radius: height / 2
        color: Theme.alpha(Theme.lilac, button.active ? 0.16 : 0)

        Behavior on color {
            ColorAnimation { duration: Theme.normal }
        }

        Icon {
            anchors.centerIn: parent
            name: button.iconName
            color: button.tint
            opacity: 1 - button.arrow
        }
        Icon {
            objectName: "scrollUp"
            anchors.centerIn: parent
            visible: opacity > 0
            name: "arrow_upward"
            color: button.tint
            opacity: button.arrow
        }
        Rectangle {
            objectName: button.objectName + "Dot"
            x: parent.width / 2 + Theme.spaceSmall
            y: 1
            visible: button.marked
            width: 11
            height: width
            radius: width / 2
            color: Theme.danger
            border { color: Theme.surface; width: 2 }
        }
    }
    CaptionText {
        anchors { horizontalCenter: parent.horizontalCenter; top: pill.bottom; topMargin: 3 }
        text: button.text
        color: button.active ? Theme.text : Theme.textMuted
        font.weight: Font.Medium
    }
}
