import QtQuick
import Vantorel.Ui

// A card's rarity: one to three stars and its name.
Rectangle {
    id: badge
    property string rarity
    readonly property color tint: Theme.rarityTint(rarity)
    readonly property int stars: ["Common", "Rare", "Legendary"].indexOf(rarity) + 1

    implicitWidth: label.width + 2 * Theme.spaceSmall + Theme.spaceTiny
    implicitHeight: 24
    visible: stars > 0
    radius: height / 2
    color: Theme.glass
    border.color: Theme.alpha(tint, 0.5)

    CaptionText {
        id: label
        anchors.centerIn: parent
        text: badge.stars > 0 ? "★".repeat(badge.stars) + " " + Terms.tr("Gallery/rarity_" + badge.rarity) : ""
        color: badge.tint
        font.weight: Font.DemiBold
    }
}
