import QtQuick

// Lies behind a list that scrolls sideways, so that the wheel does not turn the page once the list is at its end.
MouseArea {
    anchors.fill: parent
    z: -1
    acceptedButtons: Qt.NoButton
    onWheel: wheel => wheel.accepted = Math.abs(wheel.angleDelta.x) > Math.abs(wheel.angleDelta.y)
}
