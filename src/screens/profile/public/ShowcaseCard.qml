import QtQuick
import Vantorel.Profile
import Vantorel.Ui

// One place of a profile's showcase of cards: the card's picture in the frame of its rarity, or an empty place.
Item {
    id: place
    required property PublicProfileArtView card

    objectName: "showcaseCard" + card.slot
    implicitHeight: Math.round(width * 4 / 3)

    Card {
        anchors.fill: parent
        color: place.card.occupied ? Theme.surface : "transparent"
        border.color: place.card.occupied ? Theme.rarityTint(place.card.rarity) : Theme.hairline
        border.width: place.card.occupied ? 1.5 : 1
    }
    Icon {
        anchors.centerIn: parent
        visible: !place.card.occupied
        name: "style"
        size: 28
        color: Theme.textFaint
    }
    Spinner {
        anchors.centerIn: parent
        visible: place.card.loading || (place.card.picture !== "" && !picture.ready)
        size: 28
    }
    Picture {
        id: picture
        anchors { fill: parent; margins: 1.5 }
        visible: place.card.picture !== ""
        source: place.card.picture
        radius: Theme.radius - 1.5
        placeholder: "transparent"
    }
}
