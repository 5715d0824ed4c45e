import QtQuick
import Vantorel.Ui

// The currency and the amount that a choice costs; "0" once it is bought.
Rectangle {
    id: tag
    required property var price

    visible: price.shown
    implicitWidth: row.width + 2 * Theme.spaceSmall + Theme.spaceTiny
    implicitHeight: 32
    radius: height / 2
    color: Theme.alpha(Theme.ground, 0.88)

    Row {
        id: row
        x: Theme.spaceSmall
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spaceTiny

        Sprite {
            size: 22
            source: tag.price.icon
        }
        BodyText {
            objectName: "price"
            anchors.verticalCenter: parent.verticalCenter
            text: tag.price.due
            color: Theme.gold
            font.weight: Font.Bold
        }
    }
}
