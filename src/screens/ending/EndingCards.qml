pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Ending
import Vantorel.Ui

// The cards on a ring, of which the front three are seen. A tap brings a card to the middle.
PathView {
    id: ring
    required property ArtCarousel carousel
    readonly property real span: 128 * Math.min(count, 3)

    objectName: "artsBlock"
    implicitHeight: 170
    visible: carousel.count > 0
    opacity: count > 0 ? 1 : 0
    model: carousel.cards
    interactive: count > 1
    pathItemCount: 3
    preferredHighlightBegin: 0.5
    preferredHighlightEnd: 0.5
    highlightMoveDuration: Theme.normal

    Behavior on opacity {
        NumberAnimation { duration: Theme.normal }
    }

    path: Path {
        startX: (ring.width + ring.span) / 2
        startY: ring.height / 2

        PathLine { x: (ring.width - ring.span) / 2; y: ring.height / 2 }
    }
    delegate: Item {
        id: box
        required property StoryFinalArtItem modelData
        required property int index
        // 0 in the middle, 1 a card's width away.
        readonly property real distance: Math.abs(x + width / 2 - ring.width / 2) / width

        width: face.width
        height: face.height
        z: 2 - distance
        scale: 1 - 0.18 * distance
        Component.onCompleted: if (index === 0) ring.carousel.SetFirstCardItem(face)

        EndingCard {
            id: face
            card: box.modelData
            onClicked: {
                ring.currentIndex = box.index
                card.Unlock()
            }
        }
    }
}
