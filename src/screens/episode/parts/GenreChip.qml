import QtQuick
import Vantorel.Ui

// A story's genre or trope as a small pill. A tappable one opens its category; a tag only names it, takes no tap (so
// that the tap goes to what it lies on) and has no pressed look. `topMatch` outlines it: the tag that fits a reader
// best.
Chip {
    id: chip
    property bool tappable: true
    property bool topMatch: false

    topInset: 6
    bottomInset: 6
    horizontalPadding: Theme.space
    textSize: 13
    enabled: tappable
    opacity: 1

    Rectangle {
        anchors { fill: parent; topMargin: chip.topInset; bottomMargin: chip.bottomInset }
        visible: chip.topMatch
        radius: height / 2
        color: "transparent"
        border.color: Theme.lilac
        border.width: 1.5
    }
}
