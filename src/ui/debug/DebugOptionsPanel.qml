pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Ui

// The console's options, a row each under the header of its category; a tap on a header folds the category.
// The rows are few, so all of them are made at once, in a column: text typed into a row stays while it scrolls away
// and back, and no row is ever made later, off screen, where a fold could cut it short while it is being made.
Flickable {
    id: list
    required property DebugOptionsModel options
    readonly property int count: rows.count

    clip: true
    contentHeight: column.height + Theme.space
    boundsBehavior: Flickable.StopAtBounds

    WheelScroll { list: list }
    Column {
        id: column
        x: Theme.margin
        width: list.width - 2 * Theme.margin
        spacing: Theme.spaceTiny

        Repeater {
            id: rows
            model: list.options

            DebugOptionRow {
                width: column.width
                options: list.options
            }
        }
    }

    ListStatus {
        anchors.centerIn: parent
        empty: list.count === 0
        emptyIcon: "tune"
        emptyText: "No options are declared."
    }
}
