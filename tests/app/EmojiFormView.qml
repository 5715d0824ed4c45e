import QtQuick
import Vantorel.Ui

Rectangle {
    id: view
    required property var presenter

    color: Theme.ground

    Column {
        x: Theme.margin
        y: 120
        width: parent.width - 2 * x
        spacing: Theme.spaceLarge

        EmojiTextField {
            objectName: "emojiField"
            width: parent.width
            placeholderText: "Name"
            onTextEdited: view.presenter.typed = text
        }
        EmojiTextField {
            objectName: "mentionField"
            width: parent.width
            wholeSpans: true
            text: "<color=#E18D9B>Mia</color>"
            onTextEdited: view.presenter.typed = text
        }
        PlayerText {
            width: parent.width
            playerText: view.presenter.typed
        }
        MouseArea {
            objectName: "elsewhere"
            width: parent.width
            height: 60
            onClicked: view.forceActiveFocus()
        }
    }
}
