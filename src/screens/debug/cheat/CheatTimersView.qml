import QtQuick
import Vantorel.Debug

// The game's timers, each with the time it has left.
CheatSectionBox {
    id: box
    required property CheatTimers section

    title: "Timers"

    Repeater {
        model: box.section.rows

        CheatValue {
            required property var modelData
            objectName: "timer" + modelData.name
            label: modelData.name
            value: modelData.text
        }
    }
}
