import QtQuick
import QtQuick.Templates as T
import Vantorel.Ui

// One line of typed text.
T.TextField {
    id: field

    implicitWidth: 240
    implicitHeight: Theme.buttonHeight
    leftPadding: Theme.spaceLarge
    rightPadding: Theme.spaceLarge
    color: Theme.text
    selectionColor: Theme.lilac
    selectedTextColor: Theme.textOnAccent
    font.family: Theme.sans
    font.pixelSize: Theme.bodySize
    verticalAlignment: TextInput.AlignVCenter

    background: Rectangle {
        radius: Theme.radius
        color: Theme.alpha(Theme.ground, 0.7)
        border.color: field.activeFocus ? Theme.lilac : Theme.hairline

        BodyText {
            x: field.leftPadding
            anchors.verticalCenter: parent.verticalCenter
            visible: field.text === ""
            text: field.placeholderText
            color: Theme.textFaint
        }
    }
}
