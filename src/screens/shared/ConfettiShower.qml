pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Ui

// One shower of confetti each time `active` is set, or `play` is called.
Item {
    id: shower
    property bool active: false
    property real time: 0
    readonly property var colors: [Theme.gold, Theme.rose, Theme.lilac, Theme.violet]

    visible: fall.running
    onActiveChanged: active ? fall.restart() : fall.stop()

    function play() { fall.restart(); }

    NumberAnimation { id: fall; target: shower; property: "time"; from: 0; to: 1; duration: 3200 }
    Repeater {
        model: 70

        Rectangle {
            required property int index
            // Evenly scattered, and the same on every run.
            readonly property real across: (index * 0.7549) % 1
            readonly property real lead: (index * 0.5698) % 1

            x: across * shower.width + 24 * Math.sin(12 * shower.time + index)
            y: shower.height * (shower.time * (1.8 + index % 3 / 3) - 0.7 * lead) - height
            width: 5 + index % 3
            height: 11
            radius: 1
            rotation: 360 * (lead + (index % 2 ? 2 : -3) * shower.time)
            antialiasing: true
            color: shower.colors[index % shower.colors.length]
        }
    }
}
