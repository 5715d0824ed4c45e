import QtQuick
import Vantorel.Ending
import Vantorel.Ui

// An art card in the frame of its rarity: the picture, or a lock and the price.
Pressable {
    id: face
    required property StoryFinalArtItem card
    readonly property color tint: Theme.rarityTint(card ? card.rarity : "")
    readonly property bool unlocked: card ? card.unlocked : false

    objectName: card ? (unlocked ? "card" : "lockedCard") + card.artId : ""
    implicitWidth: 130
    implicitHeight: 170

    Card {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(Theme.surfaceRaised, Theme.alpha(face.tint, 0.3)) }
            GradientStop { position: 1; color: Theme.surface }
        }
    }
    Spinner {
        anchors.centerIn: parent
        visible: face.unlocked && !art.ready
    }
    Picture {
        id: art
        anchors.fill: parent
        visible: face.unlocked
        source: face.card ? face.card.picture : ""
        radius: Theme.radius
        placeholder: "transparent"
    }
    Shade {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 64
        radius: Theme.radius
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.spaceWide }
        visible: !face.unlocked
        spacing: Theme.space

        Emblem {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48
            height: 48
            iconName: "lock"
            tint: face.tint
        }
        Rectangle {
            width: price.width + 2 * Theme.space
            height: 30
            radius: height / 2
            gradient: AccentGradient { premium: true }

            Row {
                id: price
                anchors.centerIn: parent
                spacing: Theme.spaceTiny

                Sprite { source: "image://content/Interface/diamond"; size: 20 }
                BodyText { text: face.card ? face.card.price : ""; color: Theme.textOnAccent; font.weight: Font.Bold }
            }
        }
    }
    CaptionText {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spaceSmall }
        text: face.card ? face.card.name : ""
        color: Theme.text
        wrapMode: Text.Wrap
        maximumLineCount: 2
        horizontalAlignment: Text.AlignHCenter
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"
        border { color: face.tint; width: 1.5 }
    }
}
