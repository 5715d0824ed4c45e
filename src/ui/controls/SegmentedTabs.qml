pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Ui

// Tabs of equal width, with a highlight that slides under the current one. `tabs` is a list of {name, text}.
Rectangle {
    id: bar
    property var tabs: []
    property int currentIndex: 0
    readonly property real tabWidth: (width - 2 * Theme.spaceTiny) / Math.max(1, tabs.length)
    property real highlightIndex: currentIndex
    signal chosen(int index)

    implicitHeight: Theme.touchTarget
    radius: height / 2
    color: Theme.surface
    border.color: Theme.wash

    Behavior on highlightIndex {
        NumberAnimation { duration: Theme.normal; easing.type: Easing.OutQuad }
    }

    Rectangle {
        x: Theme.spaceTiny + bar.highlightIndex * width
        y: Theme.spaceTiny
        width: bar.tabWidth
        height: bar.height - 2 * y
        radius: height / 2
        color: Theme.alpha(Theme.violet, 0.28)
        border.color: Theme.alpha(Theme.violet, 0.4)
    }
    Repeater {
        model: bar.tabs

        LabelButton {
            required property int index
            required property var modelData

            objectName: modelData.name
            x: Theme.spaceTiny + index * width
            width: bar.tabWidth
            height: bar.height
            text: modelData.text
            textSize: Theme.smallSize
            textColor: index === bar.currentIndex ? Theme.text : Theme.textMuted
            onClicked: bar.chosen(index)
        }
    }
}
