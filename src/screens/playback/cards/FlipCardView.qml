import QtQuick
import Vantorel.Playback
import Vantorel.Ui

Item {
    id: view
    required property FlipCard presenter
    readonly property real turn: presenter.animation ? presenter.animation.turn : 0

    ActorItem {
        id: card
        width: view.presenter.size.width
        height: view.presenter.size.height
        actor: view.presenter

        Item {
            anchors.fill: parent
            scale: 1 + 0.08 * Math.sin(Math.PI * view.turn)
            transform: Scale {
                origin.x: card.width / 2
                xScale: Math.abs(Math.cos(Math.PI * view.turn))
            }

            Picture {
                anchors.fill: parent
                visible: view.turn < 0.5 && source !== ""
                radius: Theme.radius
                source: view.presenter.back
            }
            Picture {
                objectName: "cardFront"
                anchors.fill: parent
                visible: view.turn >= 0.5 && source !== ""
                radius: Theme.radius
                source: view.presenter.front
            }
        }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -Theme.space }
            width: card.width + 2 * Theme.spaceHuge
            height: description.height + 2 * Theme.spaceSmall
            visible: view.presenter.description !== "" && opacity > 0
            opacity: Math.max(0, 2 * view.turn - 1)
            radius: Theme.radius
            color: Theme.alpha(Theme.ground, 0.94)
            border.color: Theme.alpha(Theme.gold, 0.6)

            MarkupText {
                id: description
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spaceLarge
                markup: view.presenter.description
                color: Theme.gold
                font.family: Theme.serif
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
