import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// How much of the catalogue the player has finished: a caption, the count against the total and its bar.
ColumnLayout {
    id: row
    property string caption
    property string iconName
    property string count
    property real progress

    spacing: Theme.spaceSmall

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spaceSmall

        Icon {
            name: row.iconName
            size: 20
            color: Theme.rose
        }
        BodyText {
            Layout.fillWidth: true
            text: row.caption
            color: Theme.textSoft
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        MarkupText {
            objectName: row.objectName + "Count"
            markup: row.count
            font.weight: Font.DemiBold
            wrapMode: Text.NoWrap
        }
    }
    ProgressBar {
        objectName: row.objectName + "ProgressBar"
        Layout.fillWidth: true
        value: row.progress
    }
}
