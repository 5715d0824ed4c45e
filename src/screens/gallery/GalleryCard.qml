import QtQuick
import Vantorel.Gallery
import Vantorel.Ui

// A card of the grid: the picture in the frame of its rarity, or a lock with the price and perhaps a hint.
Item {
    id: face
    required property GalleryArtItem card
    // Makes the names of its controls unique on the screen.
    readonly property string key: card.episodeId + "_" + card.artId

    Card {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(Theme.surfaceRaised, Theme.alpha(Theme.violet, 0.16)) }
            GradientStop { position: 1; color: Theme.ground }
        }
    }
    Pressable {
        objectName: "art" + face.key
        anchors.fill: parent
        visible: face.card.unlocked
        pressedScale: 0.98
        onClicked: face.card.OnClickArtButton()

        Spinner { anchors.centerIn: parent; visible: !preview.ready }
        Picture {
            id: preview
            anchors.fill: parent
            source: face.card.picture
            radius: Theme.radius
            placeholder: "transparent"
        }
        Shade {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 84
            radius: Theme.radius
        }
        RarityBadge { x: Theme.spaceSmall; y: Theme.spaceSmall; rarity: face.card.rarity }
        Rectangle {
            anchors.fill: parent
            visible: face.card.rarity !== ""
            radius: Theme.radius
            color: "transparent"
            border { color: Theme.rarityTint(face.card.rarity); width: 1.5 }
        }
    }
    Column {
        anchors { centerIn: parent; verticalCenterOffset: -Theme.space }
        visible: !face.card.unlocked
        spacing: Theme.space

        Emblem { anchors.horizontalCenter: parent.horizontalCenter; iconName: "lock"; tint: Theme.violet }
        Pressable {
            id: buy
            objectName: "buy" + face.key
            width: 96
            topInset: Theme.spaceTiny
            bottomInset: Theme.spaceTiny
            onClicked: if (!face.card.BuyArt()) refusal.restart()

            background: Rectangle {
                radius: height / 2
                gradient: AccentGradient { premium: true }
            }

            Diamonds { anchors.centerIn: parent; text: face.card.price; color: Theme.textOnAccent }
            SequentialAnimation {
                id: refusal
                loops: 2

                NumberAnimation { target: buy; property: "rotation"; to: 5; duration: 50 }
                NumberAnimation { target: buy; property: "rotation"; to: -5; duration: 80 }
                NumberAnimation { target: buy; property: "rotation"; to: 0; duration: 50 }
            }
        }
    }
    TitleText {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.space }
        text: face.card.name
        color: face.card.unlocked ? Theme.text : Theme.textSoft
        font.pixelSize: Theme.bodySize
        horizontalAlignment: Text.AlignHCenter
    }
    IconButton {
        objectName: "hint" + face.key
        anchors.right: parent.right
        visible: face.card.hint !== "" && !face.card.hintShown
        floating: false
        iconName: "lightbulb_outline"
        iconColor: Theme.gold
        onClicked: face.card.ShowHint()
    }
    Pressable {
        objectName: "hintView" + face.key
        anchors.fill: parent
        visible: face.card.hintShown
        padding: Theme.spaceLarge
        pressedScale: 0.98
        onClicked: face.card.ResetHint()

        background: Card { color: Theme.ground; border.color: Theme.alpha(Theme.gold, 0.5) }
        contentItem: BodyText {
            text: face.card.hint
            font { family: Theme.serif; italic: true }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Icon { anchors { top: parent.top; right: parent.right; margins: Theme.space } name: "close"; size: 20 }
    }
}
