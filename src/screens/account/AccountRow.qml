import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// A line of a network's sheet: an account, or the way to add one.
Pressable {
    id: row
    property string name
    property string initial
    property string detail
    // In place of the badge.
    property string iconName

    Layout.fillWidth: true
    implicitHeight: 60
    pressedScale: 0.99

    background: Rectangle {
        radius: Theme.radiusSmall
        color: row.down ? Theme.wash : "transparent"
    }
    contentItem: RowLayout {
        spacing: Theme.space

        AccountBadge {
            visible: row.iconName === ""
            name: row.name
            initial: row.initial
        }
        Rectangle {
            visible: row.iconName !== ""
            implicitWidth: 40
            implicitHeight: 40
            radius: width / 2
            color: Theme.wash

            Icon { anchors.centerIn: parent; name: row.iconName; color: Theme.textSoft }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            BodyText {
                Layout.fillWidth: true
                text: row.text
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
                font.weight: Font.Medium
            }
            CaptionText {
                Layout.fillWidth: true
                visible: text !== ""
                text: row.detail
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
        }
    }
}
