import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// A card of settings rows under a small heading.
ColumnLayout {
    id: group
    property alias title: heading.text
    default property alias rows: column.data

    Layout.fillWidth: true
    spacing: Theme.spaceSmall

    CaptionText {
        id: heading
        Layout.leftMargin: Theme.spaceLarge
        visible: text !== ""
        color: Theme.textFaint
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 1
    }
    Card {
        Layout.fillWidth: true
        implicitHeight: column.implicitHeight + 2 * Theme.spaceTiny

        ColumnLayout {
            id: column
            x: 0
            y: Theme.spaceTiny
            width: parent.width
            spacing: 0
        }
    }
}
