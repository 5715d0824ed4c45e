import QtQuick
import Vantorel.Onboarding
import Vantorel.Ui

// The quiz's mute button: once pressed it shows the sound crossed out, takes no further press, and fades away a few
// seconds later. The settings screen turns the sound on again.
IconButton {
    id: button
    required property SoundButton sound

    objectName: "onboardingMute"
    iconName: sound.muted ? "volume_off" : "volume_up"
    iconColor: sound.muted ? Theme.textMuted : Theme.text
    enabled: !sound.muted
    opacity: 1
    onClicked: sound.PressSoundButton()
    onEnabledChanged: if (!enabled) fadeAway.start()

    SequentialAnimation {
        id: fadeAway
        PauseAnimation { duration: 3000 }
        NumberAnimation { target: button; property: "opacity"; to: 0; duration: 2000; easing.type: Easing.InOutSine }
    }
}
