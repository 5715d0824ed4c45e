import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// One value of the cheat menu with its label before it; an empty value shows a dash.
RowLayout {
    id: row
    property alias label: name.text
    property string value
    property alias valueColor: shown.color
    // The text item, for a view that animates it.
    readonly property alias valueText: shown

    Layout.fillWidth: true
    spacing: Theme.space

    CaptionText {
        id: name
        Layout.preferredWidth: 140
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }
    BodyText {
        id: shown
        objectName: row.objectName + "Value"
        Layout.fillWidth: true
        text: row.value !== "" ? row.value : "–"
        font.family: Theme.mono
        font.pixelSize: Theme.smallSize
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }
}
