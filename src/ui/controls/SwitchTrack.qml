import QtQuick
import Vantorel.Ui

// The track and knob of an on/off switch, drawn for a `progress` from 0, off, to 1, on: the knob slides `travel` to
// either side of the track's middle, brightens when on and lights the track behind it. Whoever owns the value animates it.
Item {
    id: track
    property real progress: 0
    property real travel: 10

    implicitWidth: 2 * travel + knob.width + 8
    implicitHeight: 28

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.surfaceRaised
        border.color: Theme.hairline
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        opacity: track.progress
        gradient: AccentGradient {}
    }
    Rectangle {
        id: knob
        anchors.verticalCenter: parent.verticalCenter
        x: (track.width - width) / 2 + (2 * track.progress - 1) * track.travel
        width: 22
        height: width
        radius: width / 2
        color: Qt.tint(Theme.textMuted, Theme.alpha(Theme.text, track.progress))
    }
}
