import QtQuick
import Vantorel.Ui

// One line of what a player writes, emoji included. While it has the focus it edits the text as typed, emoji as
// characters, with the caret at the end at first; otherwise it shows the text as PlayerText does, emoji as sprites.
// `text` is always the text as typed, which is what is stored: the sprites are only drawn over it.
TextField {
    id: field

    color: activeFocus ? Theme.text : "transparent"
    onActiveFocusChanged: if (activeFocus) Qt.callLater(() => field.cursorPosition = field.length)
    onTextEdited: {
        const mended = MobileTextInputHandler.AfterEdit(text, cursorPosition)
        if (mended !== text) {
            text = mended
            cursorPosition = length
        }
    }
    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Backspace || readOnly)
            return
        const mended = TagBackspaceHandler.Backspace(text, cursorPosition)
        if (mended.text === undefined)
            return
        text = mended.text
        cursorPosition = mended.caret
        event.accepted = true
    }

    PlayerText {
        x: field.leftPadding
        width: field.width - field.leftPadding - field.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: !field.activeFocus
        playerText: field.text
        font: field.font
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
}
