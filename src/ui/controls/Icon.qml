import QtQuick
import Vantorel.Ui

// A symbol of the icon font, by its name: "close", "arrow_back", "favorite".
Item {
    id: icon
    property alias name: glyph.text
    property alias color: glyph.color
    property int size: Theme.iconSize

    implicitWidth: size
    implicitHeight: size

    Text {
        id: glyph
        anchors.centerIn: parent
        color: Theme.text
        font.family: Theme.iconFont
        font.pixelSize: icon.size
        textFormat: Text.PlainText
    }
}
