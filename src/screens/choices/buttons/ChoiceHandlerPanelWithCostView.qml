pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Choices
import Vantorel.Ui

// The buttons stand above the dialogue box, or at the foot of a chat.
Item {
    id: view
    required property ChoiceHandlerPanelWithCost presenter
    readonly property int rowHeight: presenter.inChat ? 50 : 60
    readonly property int bottomRoom: presenter.inChat ? Theme.spaceHuge : 204

    Column {
        id: column
        readonly property real expectedHeight: view.presenter.expectedCount * (view.rowHeight + spacing) - spacing

        x: Theme.spaceWide
        y: view.height - view.bottomRoom - Math.max(height, expectedHeight)
        width: view.width - 2 * x
        spacing: Theme.space

        Repeater {
            model: view.presenter.buttons

            Item {
                id: row
                required property ChoiceHandlerButtonWithCost button
                readonly property var place: button.position

                width: column.width
                height: place ? 0 : choice.height

                ChoiceButton {
                    id: choice
                    button: row.button
                    x: row.place ? row.place.x : 0
                    y: row.place ? (view.height - height) / 2 - row.place.y - column.y - row.y : 0
                    width: row.width
                }
            }
        }
    }
}
