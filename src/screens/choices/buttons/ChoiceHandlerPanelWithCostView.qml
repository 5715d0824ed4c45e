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
    // Under the header's buttons.
    readonly property int topRoom: Theme.touchTarget + 2 * Theme.spaceLarge

    // Where a button that the script places goes: centred that many units from the middle of the screen (y upward),
    // and kept on the screen between the header and the dialogue box.
    function spotOf(place: point, width: real, height: real): point {
        const within = (value, low, high) => Math.max(low, Math.min(value, high))
        const lowest = view.height - view.bottomRoom - height
        return Qt.point(within((view.width - width) / 2 + place.x, column.x, column.x + column.width - width),
                        within((view.height - height) / 2 - place.y, view.topRoom, lowest))
    }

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

                ChoiceButtonHost {
                    id: choice
                    readonly property point spot: row.place ? view.spotOf(row.place, width, height)
                                                            : Qt.point(column.x, column.y + row.y)
                    button: row.button
                    x: spot.x - column.x
                    y: spot.y - column.y - row.y
                    width: row.place ? Math.min(Math.max(implicitWidth, 2 * implicitHeight), row.width) : row.width
                    height: implicitHeight
                }
            }
        }
    }
}
