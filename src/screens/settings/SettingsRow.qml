import QtQuick
import QtQuick.Layouts
import Vantorel.Settings
import Vantorel.Ui

// One line of the settings: an icon, a title over an optional caption, and at its end a value, a switch or an arrow.
// A whole line is pressed, also one with a switch.
Pressable {
    id: row
    property string iconName
    property string caption
    property string value
    property SettingsToggle toggle: null
    property bool opens: false
    property color tint: Theme.text

    Layout.fillWidth: true
    implicitHeight: Math.max(56, content.implicitHeight + 2 * Theme.space)
    horizontalPadding: Theme.spaceLarge
    pressedScale: 0.98

    background: Rectangle {
        radius: Theme.radius
        color: row.down ? Theme.wash : "transparent"
    }
    contentItem: RowLayout {
        id: content
        spacing: Theme.space

        Icon {
            name: row.iconName
            size: 22
            color: row.tint === Theme.text ? Theme.lilac : row.tint
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            BodyText {
                objectName: row.objectName + "Title"
                Layout.fillWidth: true
                text: row.text
                color: row.tint
                font.weight: Font.Medium
            }
            CaptionText {
                Layout.fillWidth: true
                visible: text !== ""
                text: row.caption
            }
        }
        BodyText {
            objectName: row.objectName + "Value"
            visible: text !== ""
            text: row.value
            color: Theme.textMuted
            font.pixelSize: Theme.smallSize
        }
        SettingsSwitch {
            objectName: row.objectName + "Switch"
            visible: row.toggle !== null
            toggle: row.toggle
        }
        Icon {
            visible: row.opens
            name: "chevron_right"
            size: 22
            color: Theme.textFaint
        }
    }
}
