import QtQuick
import Vantorel.Ui

// One of the reward menu's two tabs: lit while it is the current one, with a dot while something waits in it.
Pressable {
    id: button
    property string iconName
    property bool active: false
    property bool notified: false

    implicitHeight: Theme.touchTarget

    background: Rectangle {
        radius: height / 2
        color: Theme.alpha(Theme.violet, button.active ? 0.28 : 0)
        border.color: Theme.alpha(Theme.violet, button.active ? 0.4 : 0)

        Behavior on color {
            ColorAnimation { duration: Theme.normal }
        }
    }
    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: Theme.spaceSmall

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: button.iconName
                size: 20
                color: button.active ? Theme.lilac : Theme.textMuted
            }
            BodyText {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, button.width - 2 * Theme.spaceWide - 20)
                text: button.text
                elide: Text.ElideRight
                color: button.active ? Theme.text : Theme.textMuted
                font.pixelSize: Theme.smallSize
                font.weight: Font.DemiBold
            }
        }
        Rectangle {
            objectName: button.objectName + "Dot"
            anchors { left: row.right; leftMargin: Theme.spaceTiny; top: row.top; topMargin: -2 }
            visible: button.notified
            width: 9
            height: width
            radius: width / 2
            color: Theme.danger
        }
    }
}
