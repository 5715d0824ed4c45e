import QtQuick
import Vantorel.Ui

// A small action of a comment with its count beside the icon, such as its likes. `active` marks the player's own.
Pressable {
    id: button
    property string iconName
    property string count
    property bool active: false

    implicitWidth: Math.max(Theme.touchTarget, row.implicitWidth + 2 * Theme.space)
    implicitHeight: 34
    topInset: 0
    bottomInset: 0
    pressedScale: 0.92

    background: Rectangle {
        radius: height / 2
        color: button.down ? Theme.surfaceRaised : Theme.alpha(Theme.surface, 0.7)
        border.color: button.active ? "transparent" : Theme.hairline

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: button.active
            gradient: AccentGradient {}
        }
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.spaceTiny

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: button.iconName
            size: 18
            color: button.active ? Theme.textOnAccent : Theme.textSoft
        }
        BodyText {
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            text: button.count
            color: button.active ? Theme.textOnAccent : Theme.textSoft
            font { pixelSize: Theme.smallSize; weight: Font.DemiBold }
            wrapMode: Text.NoWrap
        }
    }
}
