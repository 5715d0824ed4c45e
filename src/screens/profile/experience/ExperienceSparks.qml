pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Ui

// A spray of small sparks from the point it is centred on, over one step of the bar.
Item {
    id: sparks
    property int count: 14
    property real reach: 30
    property int duration: 1000
    property real time: 1

    function burst() {
        spray.restart()
    }

    width: 0
    height: 0
    visible: time < 1

    NumberAnimation {
        id: spray
        target: sparks
        property: "time"
        from: 0
        to: 1
        duration: sparks.duration
    }

    Repeater {
        model: sparks.visible ? sparks.count : 0

        Rectangle {
            required property int index
            // Spread evenly over the half turn behind the head, the same on every burst.
            readonly property real angle: Math.PI * (0.5 + (index + (index * 0.618) % 1) / sparks.count)
            readonly property real life: (sparks.time * (1.2 + (index * 0.37) % 0.6)) % 1
            readonly property real size: 3 + (index * 0.53) % 4

            x: Math.cos(angle) * sparks.reach * life - width / 2
            y: Math.sin(angle) * sparks.reach * life * 0.7 - height / 2
            width: size
            height: size
            rotation: 45
            antialiasing: true
            color: index % 3 === 0 ? Theme.text : Theme.gold
            opacity: (1 - life) * (1 - sparks.time * 0.6)
        }
    }
}
