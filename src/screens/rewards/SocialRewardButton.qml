import QtQuick
import QtQuick.Layouts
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
        Rectangle {
            Layout.rightMargin: Theme.space
            Layout.preferredHeight: 32
            Layout.preferredWidth: reward.width + 2 * Theme.spaceSmall
            radius: height / 2
            color: Theme.glass

            Row {
                id: reward
                anchors.centerIn: parent
                spacing: Theme.spaceTiny

                Sprite { size: 18; source: "image://content/Interface/diamond"; anchors.verticalCenter: parent.verticalCenter }
                BodyText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "+" + button.amount
                    color: Theme.gold
                    font.pixelSize: Theme.smallSize
                    font.weight: Font.Bold
                }
            }
        }
    }
}
