import QtQuick
import Vantorel.Ui

// One line of what a player writes, emoji included. While it has the focus it edits the text as typed, emoji as
// characters, with the caret at the end at first; otherwise it shows the text as PlayerText does, emoji as sprites.
// `text` is always the text as typed, which is what is stored: the sprites are only drawn over it.
TextField {
    id: field
    // For a field into which the game itself writes colour spans: an edit inside one, or a Backspace at one, takes
    // it whole. Off, a name or a bio keeps whatever its player typed, tags and all, as the player's own text.
    property bool wholeSpans: false

    color: activeFocus ? Theme.text : "transparent"
    onActiveFocusChanged: if (activeFocus) Qt.callLater(() => field.cursorPosition = field.length)
    onTextEdited: {
        if (!wholeSpans)
            return
        const mended = MobileTextInputHandler.AfterEdit(text, cursorPosition)
        if (mended === text)
            return
        text = mended
        cursorPosition = length
        // Again, so that a listener that heard the edit before this one hears what it became.
        textEdited()
    }
    // The units of the emoji with a variation selector that ends at `caret`, or 0.
    function emojiBefore(caret) {
        if (caret < 2 || text.charCodeAt(caret - 1) !== 0xFE0F)
            return 0
        const isLow = unit => unit >= 0xDC00 && unit < 0xE000
        const isHigh = unit => unit >= 0xD800 && unit < 0xDC00
        return caret >= 3 && isLow(text.charCodeAt(caret - 2)) && isHigh(text.charCodeAt(caret - 3)) ? 3 : 2
    }

    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Backspace || readOnly)
            return
        const mended = wholeSpans ? TagBackspaceHandler.Backspace(text, cursorPosition) : {}
        // Of an emoji, Qt's own Backspace would take the variation selector alone and leave the rest no longer drawn
        // as one: the whole emoji goes, as on a phone's keyboard.
        const emoji = selectedText === "" ? emojiBefore(cursorPosition) : 0
        if (mended.text !== undefined) {
            text = mended.text
            cursorPosition = mended.caret
        } else if (emoji > 0) {
            remove(cursorPosition - emoji, cursorPosition)
        } else {
            return
        }
        event.accepted = true
        // The key was the player's edit, though the field did not make it.
        textEdited()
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
