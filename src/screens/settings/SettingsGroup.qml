import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// A card of settings rows under a small heading.
ColumnLayout {
    id: group
    property string title
    default property alias rows: column.data

    Layout.fillWidth: true
    spacing: Theme.spaceSmall

    CaptionText {
        id: heading
        Layout.leftMargin: Theme.spaceLarge
        text: Terms.upper(group.title)
        visible: text !== ""
        color: Theme.textFaint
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
