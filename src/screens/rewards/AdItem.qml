import QtQuick
import Vantorel.Ads
import Vantorel.Ui

// An advert item of the events tab, with a dot while its advert may be watched today.
Item {
    id: ad
    required property RewardItemView item
    property bool notified: false

    implicitHeight: card.implicitHeight

    RewardItem {
        id: card
        width: parent.width
        presenter: ad.item
    }
    Rectangle {
        objectName: card.objectName + "Dot"
        anchors { right: parent.right; top: parent.top; rightMargin: Theme.spaceSmall; topMargin: Theme.spaceSmall }
        visible: ad.notified
        width: 9
        height: width
        radius: width / 2
        color: Theme.danger
    }
}
