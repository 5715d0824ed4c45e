import QtQuick
import Vantorel.Ui

// A small action of a comment with its count beside the icon, such as its likes. `active` marks the player's own. It
// takes a finger over the whole touch target, though its pill is lower.
Pressable {
    id: button
    property string iconName
    property string count
    property bool active: false
    // The name of the count, by which a journey reads it.
    property alias countName: countText.objectName

    implicitWidth: Math.max(Theme.touchTarget, row.implicitWidth + 2 * Theme.space)
    implicitHeight: Theme.touchTarget
    topInset: (Theme.touchTarget - 34) / 2
    bottomInset: topInset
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

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: button.iconName
            size: 18
            color: button.active ? Theme.textOnAccent : Theme.textSoft
        }
        BodyText {
            id: countText
            anchors.verticalCenter: parent.verticalCenter
            // An empty count keeps a hair space, so that a journey still finds it, and reads it as empty.
            leftPadding: button.count === "" ? 0 : Theme.spaceTiny
            text: button.count === "" ? "\u200A" : button.count
            color: button.active ? Theme.textOnAccent : Theme.textSoft
            font { pixelSize: Theme.smallSize; weight: Font.DemiBold }
            wrapMode: Text.NoWrap
        }
    }
}
