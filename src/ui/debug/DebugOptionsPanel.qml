pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Ui

// The console's options, a row each under the header of its category; a tap on a header folds the category.
ListView {
    id: list
    required property DebugOptionsModel options

    clip: true
    model: options
    spacing: Theme.spaceTiny
    leftMargin: Theme.margin
    rightMargin: Theme.margin
    bottomMargin: Theme.space
    boundsBehavior: Flickable.StopAtBounds
    // Text typed into a row stays while its row scrolls away and back.
    cacheBuffer: 100000

    delegate: DebugOptionRow {
        width: list.width - list.leftMargin - list.rightMargin
        options: list.options
    }

    ListStatus {
        anchors.centerIn: parent
        empty: list.count === 0
        emptyIcon: "tune"
        emptyText: "No options are declared."
    }
}
