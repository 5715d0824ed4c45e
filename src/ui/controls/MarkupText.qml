import QtQuick
import Vantorel.Ui

// Text with the game's own markup: colours, bold, italics and inline sprites.
BodyText {
    property string markup

    text: RichText.ToStyled(markup, font.pixelSize)
    textFormat: Text.StyledText
}
