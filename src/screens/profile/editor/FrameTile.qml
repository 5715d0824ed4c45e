import QtQuick
import Vantorel.Profile
import Vantorel.Ui

// A frame to choose, around the avatar being edited, over a disc of night sky. A priced one shows its price until
// bought; a league's reward shows a lock and which league gives it, or, once won, where it was won.
Pressable {
    id: tile
    required property FramePreviewButton item
    property string avatarSource
    readonly property real disc: width

    objectName: "frame" + item.itemId
    implicitWidth: 120
    implicitHeight: disc + caption.height + Theme.spaceTiny
    pressedScale: 0.94
    onClicked: item.PressButton()

    Item {
        id: face
        width: tile.disc
        height: width

        // Light while the frame may be worn, dark while a league keeps it.
        Sprite {
            objectName: "background"
            anchors.fill: parent
            size: tile.disc
            source: "image://content/Interface/frame_disc"
            opacity: tile.item.open ? 0.5 : 0
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "black"
            opacity: tile.item.open ? 0 : 0.3
        }
        Rectangle {
            objectName: "backgroundGradient"
            anchors { fill: parent; margins: parent.width * 0.08 }
            radius: width / 2
            visible: tile.item.open
            opacity: 0.22
            gradient: AccentGradient {}
        }
        Picture {
            anchors.centerIn: parent
            width: Math.round((parent.width - 2 * Theme.spaceTiny) * 0.72)
            height: width
            radius: width / 2
            source: tile.avatarSource
            opacity: tile.item.locked ? 0.5 : 1
        }
        Picture {
            anchors { fill: parent; margins: Theme.spaceTiny }
            placeholder: "transparent"
            source: tile.item.icon.source
            opacity: tile.item.locked ? 0.7 : 1
        }
        Spinner {
            anchors.centerIn: parent
            size: 24
            visible: tile.item.icon.loading
        }
        Rectangle {
            objectName: "outlineLocked"
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border { width: 1; color: Theme.alpha(Theme.gold, 0.45) }
            visible: tile.item.outlineLockedShown
        }
        Rectangle {
            objectName: "outlineLockedDark"
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border { width: 2; color: Theme.alpha(Theme.ground, 0.9) }
            visible: !tile.item.open
        }
        Rectangle {
            objectName: "lockedIcon"
            anchors.centerIn: parent
            width: 34
            height: width
            radius: width / 2
            color: Theme.alpha(Theme.ground, 0.8)
            border.color: Theme.hairline
            visible: !tile.item.open

            Icon {
                anchors.centerIn: parent
                name: "lock"
                size: 18
                color: Theme.textSoft
            }
        }
        SelectedMark {
            anchors { right: parent.right; top: parent.top; margins: Theme.spaceTiny }
            visible: tile.item.selected
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border { width: 2; color: Theme.lilac }
            visible: tile.item.selected
        }
        PriceBlock {
            objectName: "priceBlock"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            visible: tile.item.priceBlockShown
            price: tile.item.priceText
        }
    }
    CaptionText {
        id: caption
        objectName: tile.item.wonShown ? "wonText" : "tipText"
        anchors { top: face.bottom; topMargin: Theme.spaceTiny }
        width: tile.width
        height: 2 * Math.ceil(fontMetrics.height)
        text: tile.item.wonShown ? tile.item.wonText : tile.item.tipText
        color: tile.item.wonShown ? Theme.gold : Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 2
        elide: Text.ElideRight

        FontMetrics {
            id: fontMetrics
            font: caption.font
        }
    }
}
