import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// What stands in front of a board until the player may use it: the board dimmed behind a card with its own emblem,
// title and message, then its children.
Item {
    id: blocker
    property string iconName
    property alias title: title.text
    property alias message: message.text
    default property alias content: column.data

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        InputBlocker {}
    }
    Card {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spaceWide
        height: column.height + 2 * Theme.spaceWide
        radius: Theme.radiusLarge
        border.color: Theme.hairline
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.surfaceRaised }
            GradientStop { position: 1; color: Theme.surface }
        }

        InputBlocker {}
        ColumnLayout {
            id: column
            x: Theme.spaceWide
            y: Theme.spaceWide
            width: parent.width - 2 * x
            spacing: Theme.space

            Emblem {
                Layout.alignment: Qt.AlignHCenter
                iconName: blocker.iconName
            }
            TitleText {
                id: title
                objectName: "blockerTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.headingSize
            }
            BodyText {
                id: message
                objectName: "blockerMessage"
                Layout.fillWidth: true
                visible: text !== ""
                color: Theme.textSoft
                font.pixelSize: Theme.smallSize
                lineHeight: 1.15
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
