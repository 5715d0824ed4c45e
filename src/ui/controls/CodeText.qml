import QtQuick
import Vantorel.Ui

// A code that the player reads off the screen and types or copies again: a fixed-width face whose capitals and
// figures cannot be taken for one another (0 and O, 1 and I), set a little apart and breaking anywhere when long.
BodyText {
    font.family: Theme.mono
    font.pixelSize: Theme.headingSize
    font.weight: Font.Bold
    font.letterSpacing: 1.5
    wrapMode: Text.WrapAnywhere
}
