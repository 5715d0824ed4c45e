import QtQuick
import Vantorel.Onboarding
import Vantorel.Shared
import Vantorel.Ui

// A card of the preparing deck: the cover with the story's title and first tag at its foot, and a border while it is
// the one on top.
Item {
    id: view
    required property DeckCard card
    // A card that jumps is placed at once; one that moves takes its time and curve.
    readonly property int duration: card.motion === DeckCard.Jump ? 0 : card.seconds * 1000
    readonly property int curve: card.motion === DeckCard.Exit ? Easing.InCubic : Easing.OutCubic

    x: card.x
    y: card.y
    rotation: card.rotation
    scale: card.scale
    z: card.z

    Behavior on x { NumberAnimation { duration: view.duration; easing.type: view.curve } }
    Behavior on y { NumberAnimation { duration: view.duration; easing.type: view.curve } }
    Behavior on rotation { NumberAnimation { duration: view.duration; easing.type: view.curve } }
    Behavior on scale { NumberAnimation { duration: view.duration; easing.type: view.curve } }

    // Its shadow on the card below.
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 5
        anchors.leftMargin: 2
        radius: Theme.radius
        color: Theme.alpha("#000000", 0.22)
    }
    TileCover {
        anchors.fill: parent
        source: view.card.cover
    }
    Shade {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: parent.height * 0.45
        radius: Theme.radius
    }
    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.space }
        spacing: 2

        TitleText {
            width: parent.width
            text: view.card.title
            font.pixelSize: 19
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        CaptionText {
            width: parent.width
            visible: text !== ""
            text: view.card.firstTag
            color: Theme.lilac
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }
    }
    Rectangle {
        id: pickedBorder
        anchors.fill: parent
        anchors.margins: -2
        radius: Theme.radius + 2
        color: "transparent"
        border.color: Theme.rose
        border.width: 3
        opacity: view.card.picked ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 300; easing.type: Easing.OutSine }
        }
    }
}
