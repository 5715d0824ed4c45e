import QtQuick
import QtQuick.Layouts
import Vantorel.Currency
import Vantorel.Rewards
import Vantorel.Ui

// A network to follow the game on, and its diamonds for doing so.
Pressable {
    id: button
    required property SocialRewardView link
    property int amount

    objectName: "social" + link.social
    // Fades out once paid, still in its place, so that the second tap of a double tap cannot meet the next network.
    enabled: link.view
    visible: opacity > 0
    opacity: link.view ? 1 : 0
    implicitHeight: 60

    Behavior on opacity {
        NumberAnimation { duration: Theme.normal }
    }

    background: Rectangle {
        radius: Theme.radius
        color: button.down ? Theme.surfaceRaised : Theme.surface
        border.color: Theme.wash
    }
    contentItem: RowLayout {
        spacing: Theme.space

        Sprite {
            Layout.leftMargin: Theme.space
            size: 36
            source: button.link.icon
        }
        BodyText {
            Layout.fillWidth: true
            text: Terms.tr("Rewards/follow_on", {NETWORK: button.link.social})
            elide: Text.ElideRight
            font.weight: Font.Medium
        }
        AmountTag {
            Layout.rightMargin: Theme.space
            icon: "image://content/Interface/diamond"
            amount: "+" + button.amount
            iconSize: 18
        }
    }
}
