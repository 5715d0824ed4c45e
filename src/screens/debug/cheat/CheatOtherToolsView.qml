import QtQuick
import QtQuick.Layouts
import Vantorel.Debug
import Vantorel.Ui

// The other tools, a button each.
CheatSectionBox {
    id: box
    required property CheatOtherTools section

    title: "Other tools"

    Flow {
        Layout.fillWidth: true
        spacing: Theme.spaceSmall

        CheatButton {
            objectName: "plusHeart"
            text: "Grant a heart"
            onClicked: box.section.PlusHeart()
        }
        CheatButton {
            objectName: "resetAllHearts"
            text: "Reset all hearts"
            onClicked: box.section.ResetAllHearts()
        }
        CheatButton {
            objectName: "resetTutors"
            text: "Reset the tutorials"
            onClicked: box.section.ResetTutors()
        }
        CheatButton {
            objectName: "notEnoughKeys"
            text: "Not enough keys"
            onClicked: box.section.ShowNotEnoughKeys()
        }
        CheatButton {
            objectName: "notEnoughDiamonds"
            text: "Not enough diamonds"
            onClicked: box.section.ShowNotEnoughDiamonds()
        }
    }
}
