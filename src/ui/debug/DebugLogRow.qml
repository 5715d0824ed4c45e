import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// One entry of the console's log: its type, how often it came, and its message; a tap folds its stack and the rest of a
// long message open or shut.
Pressable {
    id: entry
    required property int type
    required property string typeName
    required property string message
    required property string stack
    required property int count
    property bool open: false
    property color tint: Theme.textMuted

    objectName: "debugLogEntry"
    pressedScale: 1
    padding: Theme.space
    leftPadding: Theme.space + 4
    readonly property bool folds: stack !== "" || body.truncated || open
    onClicked: if (folds) open = !open

    background: Rectangle {
        radius: Theme.radiusSmall
        color: entry.down ? Theme.surfaceRaised : Theme.surface

        Rectangle {
            width: 3
            height: parent.height - 2 * Theme.spaceSmall
            anchors { left: parent.left; leftMargin: Theme.spaceTiny; verticalCenter: parent.verticalCenter }
            radius: 1.5
            color: entry.tint
        }
    }
    contentItem: ColumnLayout {
        spacing: Theme.spaceTiny

        RowLayout {
            CaptionText {
                text: entry.typeName
                color: entry.tint
                font.weight: Font.DemiBold
                font.capitalization: Font.AllUppercase
            }
            Item { Layout.fillWidth: true }
            CaptionText {
                objectName: "debugLogCount"
                visible: entry.count > 1
                text: "x" + entry.count
                color: Theme.text
                font.weight: Font.DemiBold
            }
            Icon {
                visible: entry.folds
                name: "expand_more"
                size: 18
                color: Theme.textMuted
                rotation: entry.open ? 180 : 0
            }
        }
        BodyText {
            id: body
            objectName: "debugLogMessage"
            Layout.fillWidth: true
            text: entry.message.trim()
            font.pixelSize: Theme.smallSize
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            maximumLineCount: entry.open ? 1000 : 4
            elide: Text.ElideRight
        }
        BodyText {
            objectName: "debugLogStack"
            Layout.fillWidth: true
            visible: entry.open
            text: entry.stack
            color: Theme.textMuted
            font.family: Theme.mono
            font.pixelSize: Theme.captionSize
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }
    }
}
