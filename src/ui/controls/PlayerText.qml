import QtQuick
import Vantorel.Ui

// What a player wrote (a name, a bio, a comment), shown exactly as written and never read as markup, with its emoji
// drawn as sprites at the size of the text. Set `playerText`, not `text`.
BodyText {
    property string playerText

    // A little larger than the letters, as emoji are drawn with room around them.
    text: RichText.FromPlayer(playerText, Math.round(font.pixelSize * 1.2))
    textFormat: Text.StyledText
}
