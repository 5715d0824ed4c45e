import QtQuick

// Keeps taps and the wheel from what lies behind it.
MouseArea {
    anchors.fill: parent
    onWheel: wheel => wheel.accepted = true
}
