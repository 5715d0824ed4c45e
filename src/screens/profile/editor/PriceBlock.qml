import QtQuick
import Vantorel.Ui

// The diamonds that a locked item costs, in a small pill.
Rectangle {
    id: block
    property string price

    implicitWidth: row.width + 2 * Theme.spaceSmall
    implicitHeight: 24
    radius: height / 2
    color: Theme.alpha(Theme.ground, 0.86)
    border.color: Theme.alpha(Theme.gold, 0.5)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 3

        Sprite {
            anchors.verticalCenter: parent.verticalCenter
            size: 14
            source: "image://content/Interface/diamond"
        }
        CaptionText {
            objectName: "priceText"
            anchors.verticalCenter: parent.verticalCenter
            text: block.price
            color: Theme.gold
            font.weight: Font.Bold
        }
    }
}
