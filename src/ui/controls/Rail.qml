import QtQuick
import Vantorel.Ui

// A row that scrolls sideways from edge to edge. At its ends it keeps the gesture, so that the page under it stays.
ListView {
    orientation: ListView.Horizontal
    leftMargin: Theme.margin
    rightMargin: Theme.margin
    spacing: Theme.space
    cacheBuffer: 0
    currentIndex: -1
    interactive: contentWidth > width - leftMargin - rightMargin

    MouseArea {
        anchors.fill: parent
        z: -1
        acceptedButtons: Qt.NoButton
        onWheel: wheel => wheel.accepted = Math.abs(wheel.angleDelta.x) > Math.abs(wheel.angleDelta.y)
    }
}
