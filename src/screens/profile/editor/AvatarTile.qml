import QtQuick
import Vantorel.Profile
import Vantorel.Ui

// An avatar to choose: ringed when it is the choice, dimmed with its price while it is for sale.
Pressable {
    id: tile
    required property IconPreviewButton item

    objectName: "avatar" + item.itemId
    implicitWidth: 88
    implicitHeight: width
    pressedScale: 0.92
    onClicked: item.PressButton()

    background: Rectangle {
        radius: width / 2
        color: Theme.surfaceRaised
        border { width: tile.item.selected ? 3 : 1; color: tile.item.selected ? Theme.lilac : Theme.hairline }
    }
    Picture {
        anchors { fill: parent; margins: tile.item.selected ? 5 : 3 }
        radius: width / 2
        source: tile.item.icon.source
        opacity: tile.item.locked ? 0.55 : 1
    }
    Spinner {
        anchors.centerIn: parent
        size: 24
        visible: tile.item.icon.loading
    }
    SelectedMark {
        anchors { right: parent.right; top: parent.top }
        visible: tile.item.selected
    }
    PriceBlock {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -Theme.spaceTiny }
        visible: tile.item.locked
        price: tile.item.priceText
    }
}
