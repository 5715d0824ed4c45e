import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// An entry of the events tab that opens a feature of its own, with a dot while something waits there.
Pressable {
    id: entry
    property string iconName
    property string caption
    property bool notified: false

    implicitHeight: 72

    background: Rectangle {
        radius: Theme.radius
        color: entry.down ? Theme.surfaceRaised : Theme.surface
        border.color: Theme.wash
    }
    contentItem: RowLayout {
        spacing: Theme.space

        Emblem {
            Layout.leftMargin: Theme.space
            iconName: entry.iconName
            tint: Theme.lilac
        }
        Column {
            Layout.fillWidth: true
            spacing: 2

            BodyText { width: parent.width; text: entry.text; elide: Text.ElideRight; font.weight: Font.Medium }
            CaptionText { width: parent.width; text: entry.caption; elide: Text.ElideRight; visible: text !== "" }
        }
        Rectangle {
            objectName: entry.objectName + "Dot"
            visible: entry.notified
            Layout.preferredWidth: 9
            Layout.preferredHeight: 9
            radius: width / 2
            color: Theme.danger
        }
        Icon { Layout.rightMargin: Theme.space; name: "chevron_right"; color: Theme.textMuted }
    }
}
