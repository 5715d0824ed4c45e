import QtQuick
import Vantorel.Ui

// A balance beside its icon, on a ground that reads over art.
Rectangle {
    property alias source: icon.source
    property alias text: amount.text
    property string fontFamily: Theme.sans

    width: amount.x + amount.width + Theme.space
    height: 36
    radius: height / 2
    color: Theme.glass
    border.color: Theme.hairline

    Sprite {
        id: icon
        x: Theme.spaceSmall
        anchors.verticalCenter: parent.verticalCenter
        size: 20
    }
    BodyText {
        id: amount
        anchors { left: icon.right; leftMargin: 5; verticalCenter: parent.verticalCenter }
        font.family: parent.fontFamily
        font.pixelSize: Theme.smallSize
        font.weight: Font.Bold
        wrapMode: Text.NoWrap
    }
}
