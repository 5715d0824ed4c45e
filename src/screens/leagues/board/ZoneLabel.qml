import QtQuick
import Vantorel.Ui

// The line between two zones of the weekly board, with what happens to the places below it.
Item {
    id: label
    property string text
    property color tint: Theme.textMuted
    property string iconName

    implicitHeight: Math.max(caption.implicitHeight, 16)

    Rectangle {
        anchors { left: parent.left; right: middle.left; rightMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter }
        height: 1
        color: Theme.alpha(label.tint, 0.35)
    }
    Row {
        id: middle
        anchors.centerIn: parent
        width: Math.min(implicitWidth, label.width * 0.8)
        spacing: Theme.spaceTiny

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: label.iconName !== ""
            name: label.iconName
            size: 16
            color: label.tint
        }
        CaptionText {
            id: caption
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, label.width * 0.8 - (label.iconName !== "" ? 20 : 0))
            text: label.text
            color: label.tint
            font.weight: Font.DemiBold
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }
    Rectangle {
        anchors { left: middle.right; right: parent.right; leftMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter }
        height: 1
        color: Theme.alpha(label.tint, 0.35)
    }
}
