pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Insights
import Vantorel.Ui

Item {
    id: view
    required property InsightProgressUI presenter

    Card {
        objectName: "insightProgress"
        x: Theme.spaceHuge
        y: 5 * Theme.spaceHuge
        width: parent.width - 2 * x
        height: bar.y + bar.height + Theme.spaceLarge
        color: Theme.alpha(Theme.surface, 0.92)
        border.color: Theme.alpha(Theme.lilac, 0.5)

        TitleText {
            id: title
            x: Theme.spaceLarge
            y: Theme.space
            width: hearts.x - x - Theme.spaceSmall
            text: view.presenter.title
            font.pixelSize: Theme.readingSize
        }
        Hearts {
            id: hearts
            anchors { right: parent.right; rightMargin: Theme.spaceLarge; verticalCenter: title.verticalCenter }
            count: view.presenter.heartsCount
        }
        ProgressBar {
            id: bar
            x: Theme.spaceLarge
            y: title.y + title.height + Theme.space
            width: parent.width - 2 * x
            value: view.presenter.progress
            animated: false

            Repeater {
                model: 8

                Icon {
                    required property int index
                    readonly property real reach: Theme.spaceHuge * view.presenter.movement

                    x: bar.width * Math.min(bar.value, 1) + reach * Math.cos(index * Math.PI / 4) - width / 2
                    y: (bar.height - height) / 2 + reach * Math.sin(index * Math.PI / 4)
                    opacity: 1 - view.presenter.movement
                    name: "auto_awesome"
                    color: index % 2 ? Theme.gold : Theme.lilac
                    size: Theme.captionSize
                }
            }
        }
    }
}
