import QtQuick
import QtQuick.Templates as T
import Vantorel.Ui

// A few lines of typed text, wrapped, that grows with what it holds.
T.TextArea {
    id: area
    property string placeholder
    property int minimumHeight: 112

    implicitWidth: 240
    implicitHeight: Math.max(minimumHeight, contentHeight + topPadding + bottomPadding)
    padding: Theme.space
    color: Theme.text
    selectionColor: Theme.lilac
    selectedTextColor: Theme.textOnAccent
    font.family: Theme.sans
    font.pixelSize: Theme.bodySize
    wrapMode: TextEdit.Wrap
    textFormat: TextEdit.PlainText

    background: Rectangle {
        radius: Theme.radius
        color: Theme.alpha(Theme.ground, 0.7)
        border.color: area.activeFocus ? Theme.lilac : Theme.hairline

        BodyText {
            x: area.leftPadding
            y: area.topPadding
            width: parent.width - 2 * x
            visible: area.text === ""
            text: area.placeholder
            color: Theme.textFaint
        }
    }
}
