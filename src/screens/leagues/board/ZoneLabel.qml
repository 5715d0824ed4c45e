import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// The line between two zones of the weekly board, with what happens to the places below it.
RowLayout {
    id: label
    property string text
    property color tint: Theme.textMuted
    property string iconName

    spacing: Theme.spaceSmall

    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.alpha(label.tint, 0.35) }
    Icon {
        visible: label.iconName !== ""
        name: label.iconName
        size: 16
        color: label.tint
    }
    CaptionText {
        Layout.preferredWidth: Math.min(implicitWidth, label.width * 0.7)
        text: label.text
        color: label.tint
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        maximumLineCount: 2
    }
    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.alpha(label.tint, 0.35) }
}
