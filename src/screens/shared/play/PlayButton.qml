import QtQuick
import Vantorel.Ui
import Vantorel.Shared

// Starts or resumes the episode of the episode screen. Hidden without a `button`.
PrimaryButton {
    id: play
    property TitleStartStoryButton button
    readonly property bool accented: button !== null && button.accented

    objectName: "play"
    visible: button !== null && button.shown
    enabled: button === null || button.pressable
    busy: button !== null && button.waiting
    text: button ? Terms.tr(button.captionTerm) : ""
    textSize: Theme.readingSize
    textColor: accented ? Theme.textOnAccent : Theme.textSoft
    iconName: button ? button.iconName : ""
    onClicked: button.Click()

    background: Rectangle {
        radius: height / 2
        color: Theme.surfaceRaised
        gradient: play.accented ? accent : null

        AccentGradient { id: accent }
    }

    KeyPrice { price: play.button ? play.button.price : 0 }
}
