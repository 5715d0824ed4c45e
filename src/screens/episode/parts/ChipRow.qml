pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Ui
import Vantorel.Episode

// Genres or tropes in a row that scrolls sideways. New names start at the left again.
ListView {
    id: row
    property color textColor: Theme.textSoft
    signal chosen(int index)

    height: Theme.touchTarget
    visible: count > 0
    orientation: ListView.Horizontal
    spacing: Theme.spaceSmall
    leftMargin: Theme.margin
    rightMargin: Theme.margin
    onModelChanged: {
        cancelFlick()
        contentX = originX - leftMargin
    }

    delegate: GenreChip {
        required property int index
        required property string modelData

        text: modelData
        textColor: row.textColor
        onClicked: row.chosen(index)
    }
}
