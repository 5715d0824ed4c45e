import QtQuick
import Vantorel.Settings
import Vantorel.Ui

// Draws a SettingsToggle, sliding at the toggle's own pace.
SwitchTrack {
    id: control
    property SettingsToggle toggle

    progress: toggle && toggle.isOn ? 1 : 0

    Behavior on progress {
        NumberAnimation {
            duration: control.toggle ? 1000 * control.toggle.animationSeconds : 0
            easing.type: Easing.InOutSine
        }
    }
}
