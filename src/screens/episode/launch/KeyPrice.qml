import QtQuick
import Vantorel.Ui
import Vantorel.Episode

// A price in keys at the right end of a button. Hidden when there is nothing to pay.
Rectangle {
    id: tag
    property int price

    anchors { right: parent.right; rightMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter }
    visible: price > 0
    width: row.width + 2 * Theme.spaceSmall
    height: 32
    radius: height / 2
    color: Theme.glass

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.spaceTiny

        Sprite { source: "image://content/Interface/key"; size: 20 }
        BodyText { text: tag.price; color: Theme.gold; font.weight: Font.Bold }
    }
}
