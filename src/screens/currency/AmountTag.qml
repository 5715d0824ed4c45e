import QtQuick
import Vantorel.Ui

// An amount beside its currency's icon, in a pill that sits on a button.
Rectangle {
    id: tag
    property string icon
    property var amount
    property int iconSize: 20

    implicitWidth: row.width + 2 * Theme.spaceSmall
    implicitHeight: 32
    radius: height / 2
    color: Theme.glass

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.spaceTiny

        Sprite {
            size: tag.iconSize
            source: tag.icon
        }
        BodyText {
            objectName: "price"
            anchors.verticalCenter: parent.verticalCenter
            text: tag.amount
            color: Theme.gold
            font.weight: Font.Bold
        }
    }
}
