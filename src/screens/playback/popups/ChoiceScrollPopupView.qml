pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Playback
import Vantorel.Ui

Item {
    id: view
    required property ChoiceScrollPopup presenter

    Rectangle {
        anchors.fill: parent
        color: Theme.alpha(Theme.ground, 0.6)
    }
    MarkupText {
        anchors { left: window.left; right: window.right; bottom: window.top; bottomMargin: Theme.spaceWide }
        markup: view.presenter.title
        font.family: Theme.serif
        font.pixelSize: Theme.titleSize
        horizontalAlignment: Text.AlignHCenter
    }
    Item {
        id: window
        objectName: "choicesScroll"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spaceHuge
        height: Math.min(column.height, 0.36 * parent.height)
        clip: true

        Column {
            id: column
            y: -view.presenter.scrolled * (height - window.height)
            spacing: Theme.spaceSmall

            Repeater {
                model: view.presenter.choices

                Card {
                    id: choice
                    required property string modelData

                    width: window.width
                    height: Math.max(Theme.buttonHeight, summary.height + 2 * Theme.space)
                    border.color: Theme.alpha(Theme.lilac, 0.4)

                    MarkupText {
                        id: summary
                        anchors.centerIn: parent
                        width: parent.width - 2 * Theme.spaceLarge
                        markup: choice.modelData
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }
    }
}
