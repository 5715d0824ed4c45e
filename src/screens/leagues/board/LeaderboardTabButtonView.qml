import QtQuick
import Vantorel.Ui

// One of two tabs side by side: the one selected stands out and takes no tap.
Pressable {
    id: tab
    property bool selected: false
    property string label

    enabled: !selected
    // Selected is not disabled: it keeps its full colour.
    opacity: 1
    implicitHeight: 40
    pressedScale: 0.97

    background: Rectangle {
        objectName: tab.selected ? "activeBackground" : "inactiveOutline"
        radius: height / 2
        color: tab.selected ? Theme.alpha(Theme.rose, 0.22) : "transparent"
        border.color: tab.selected ? Theme.alpha(Theme.rose, 0.65) : Theme.hairline
    }
    contentItem: CaptionText {
        text: tab.label
        color: tab.selected ? Theme.text : Theme.textMuted
        font { pixelSize: Theme.smallSize; weight: tab.selected ? Font.DemiBold : Font.Medium }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
