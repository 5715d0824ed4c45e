import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// The title of a part of the showcase, with how many of all there are the player has opened.
RowLayout {
    id: heading
    property string caption
    property string progress

    spacing: Theme.space

    TitleText {
        Layout.fillWidth: true
        text: heading.caption
        font.pixelSize: Theme.headingSize
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    MarkupText {
        objectName: heading.objectName + "Progress"
        markup: heading.progress
        color: Theme.textMuted
        font.weight: Font.DemiBold
        wrapMode: Text.NoWrap
    }
}
