pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Ui

// A row of page dots, of which the current one is lit. `alternate` is the second skin, for use over art.
Row {
    id: dots
    property int count: 0
    property int current: 0
    property bool alternate: false
    property bool fast: false

    spacing: Theme.spaceSmall

    Repeater {
        model: dots.count

        Rectangle {
            id: dot
            required property int index

            width: 7
            height: 7
            radius: height / 2
            color: Theme.alpha(Theme.text, 0.28)

            Rectangle {
                anchors { fill: parent; margins: -1 }
                radius: height / 2
                color: dots.alternate ? Theme.text : Theme.lilac
                opacity: dot.index === dots.current ? 1 : 0

                Behavior on opacity {
                    enabled: !dots.fast
                    NumberAnimation { duration: Theme.normal }
                }
            }
        }
    }
}
