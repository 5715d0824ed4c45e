pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Shared

// The animated cover "Motes": specks that drift over the still cover, such as stardust or snow.
// Its values are `color`, `count`, `seconds` for the way across the screen, and `falling`.
Item {
    id: cover
    required property var values
    property real time

    NumberAnimation on time {
        running: cover.visible
        from: 0
        to: 1
        duration: 1000 * (cover.values.seconds ?? 12)
        loops: Animation.Infinite
    }

    Repeater {
        model: cover.visible ? cover.values.count ?? 30 : 0

        Rectangle {
            required property int index
            // Irrational steps spread the specks evenly without a pattern.
            readonly property real across: index * 0.7549 % 1
            readonly property real way: (cover.time + index * 0.5698) % 1

            x: cover.width * across + 14 * Math.sin(4 * Math.PI * way + index)
            y: cover.height * (cover.values.falling ? way : 1 - way)
            width: 2 + index % 3
            height: width
            radius: width / 2
            color: cover.values.color ?? "white"
            opacity: 0.85 * Math.sin(Math.PI * way)
        }
    }
}
