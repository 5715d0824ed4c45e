import QtQuick
import Vantorel.Choices
import Vantorel.Ui

// The built-in looks of a choice: dark glass when free, gold when it has a price, and shaped like a sent message in a
// chat.
CostButton {
    id: choice
    readonly property bool premium: button.price.shown
    readonly property real ownRadius: button.isReply ? Theme.radiusLarge : Theme.radius + 2
    // What it needs to hold its text on one line.
    readonly property real naturalWidth: caption.implicitWidth + 2 * Theme.space
                                         + (stat.visible ? stat.width + Theme.space : 0)
                                         + (tag.visible ? tag.implicitWidth + Theme.space : 0)

    objectName: premium ? "pricedChoice" : "freeChoice"
    implicitWidth: naturalWidth
    implicitHeight: Math.max(button.isReply ? 50 : 60, caption.implicitHeight + 2 * Theme.spaceSmall)
    outlineRadius: ownRadius
    pressedScale: 0.975

    background: Rectangle {
        radius: choice.ownRadius
        color: choice.down ? Theme.surfaceRaised : Theme.alpha(Theme.surface, 0.93)
        border.color: Theme.alpha(choice.button.isReply ? Theme.rose : Theme.lilac, 0.5)

        Repeater {
            model: choice.premium ? [3, 6, 9] : []

            Rectangle {
                required property int modelData
                anchors { fill: parent; margins: -modelData }
                radius: Theme.radius + 2 + modelData
                color: Theme.alpha(Theme.gold, 0.1)
            }
        }
        Rectangle {
            anchors.fill: parent
            visible: choice.premium
            radius: choice.ownRadius
            border.color: Qt.lighter(Theme.gold, 1.2)
            gradient: AccentGradient { premium: true }

            Glare { running: choice.premium && choice.enabled; firstAfter: Theme.slow }
        }
        Rectangle {
            anchors.fill: parent
            radius: choice.ownRadius
            opacity: choice.button.highlight
            color: Theme.alpha(choice.premium ? Theme.text : Theme.lilac, choice.button.highlightPressed ? 0.4 : 0.2)
            border { width: 2; color: choice.premium ? Theme.text : Theme.lilac }
        }
    }

    Rectangle {
        id: stat
        x: Theme.space
        anchors.verticalCenter: parent.verticalCenter
        visible: choice.button.statIcon !== ""
        width: 38
        height: 38
        radius: height / 2
        color: Theme.alpha(Theme.ground, 0.88)

        Sprite {
            anchors.centerIn: parent
            size: 28
            source: choice.button.statIcon
        }
    }
    MarkupText {
        id: caption
        anchors {
            left: stat.visible ? stat.right : parent.left
            right: tag.visible ? tag.left : parent.right
            leftMargin: Theme.space
            rightMargin: Theme.space
            verticalCenter: parent.verticalCenter
        }
        markup: choice.button.summary
        color: choice.premium ? Theme.textOnAccent : Theme.text
        font.weight: choice.premium ? Font.DemiBold : Font.Medium
        horizontalAlignment: Text.AlignHCenter
    }
    PriceTag {
        id: tag
        anchors { right: parent.right; rightMargin: Theme.space; verticalCenter: parent.verticalCenter }
        price: choice.button.price
    }
}
