import QtQuick
import Vantorel.Ui

// Running text. It is shown as written, so it is safe for what players and servers send.
Text {
    color: Theme.text
    font.family: Theme.sans
    font.pixelSize: Theme.bodySize
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
