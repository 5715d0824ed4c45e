import QtQuick
import Vantorel.Settings
import Vantorel.Ui

// Draws a SettingsToggle: a knob that slides `travel` to either side of the track's middle, brightens when on and lights
// the track behind it.
Item {
    id: control
    property SettingsToggle toggle
    property real travel: 10
    // From 0, off, to 1, on.
    property real progress: toggle && toggle.isOn ? 1 : 0

    implicitWidth: 2 * travel + knob.width + 8
    implicitHeight: 28

    Behavior on progress {
        NumberAnimation {
            duration: control.toggle ? 1000 * control.toggle.animationSeconds : 0
            easing.type: Easing.InOutSine
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.surfaceRaised
        border.color: Theme.hairline
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        opacity: control.progress
        gradient: AccentGradient {}
    }
    Rectangle {
        id: knob
        anchors.verticalCenter: parent.verticalCenter
        x: (control.width - width) / 2 + (2 * control.progress - 1) * control.travel
        width: 22
        height: width
        radius: width / 2
        color: Qt.tint(Theme.textMuted, Theme.alpha(Theme.text, control.progress))
    }
}
