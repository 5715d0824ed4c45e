import QtQuick
import Vantorel.Ui

// Small secondary text.
BodyText {
    color: Theme.textMuted
    font.pixelSize: Theme.captionSize
}
