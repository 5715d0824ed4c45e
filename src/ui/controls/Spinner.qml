pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Ui

// A ring of dots that turns while it is visible.
Item {
    id: spinner
    property color color: Theme.lilac
    property int size: 36
    readonly property int dots: 10

    implicitWidth: size
    implicitHeight: size

    Repeater {
        model: spinner.visible ? spinner.dots : 0

        Rectangle {
            required property int index
            readonly property real angle: 2 * Math.PI * index / spinner.dots

            x: (spinner.width - width) / 2 * (1 + Math.cos(angle))
            y: (spinner.height - height) / 2 * (1 + Math.sin(angle))
            width: spinner.size / 7
            height: width
            radius: width / 2
            color: spinner.color
            opacity: (index + 1) / spinner.dots
        }
    }

    NumberAnimation on rotation {
        running: spinner.visible
        from: 0
        to: 360
        duration: 2 * Theme.slow
        loops: Animation.Infinite
    }
}
