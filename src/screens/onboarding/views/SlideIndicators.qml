pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Ui

// How far into the questions the reader is: one bar a question, lit up to the current one.
Row {
    id: indicators
    property int count: 3
    property int current: 0

    spacing: Theme.spaceSmall

    Repeater {
        model: indicators.count

        Rectangle {
            id: bar
            required property int index
            readonly property bool lit: index <= indicators.current

            width: 36
            height: 4
            radius: 2
            color: Theme.hairline

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                gradient: AccentGradient {}
                opacity: bar.lit ? 1 : 0

                Behavior on opacity {
                    NumberAnimation { duration: Theme.slow; easing.type: Easing.OutSine }
                }
            }
        }
    }
}
