import QtQuick
import Vantorel.Ui

// Reports sideways drags and sideways wheel movement over its children, which still get their taps. A list inside it
// that scrolls sideways comes first. A share is the way since the press, in widths, and positive to the left.
MouseArea {
    id: area
    property bool swiping: false
    signal began
    signal dragged(real share)
    signal ended(real share)

    function begin() {
        swiping = true
        began()
    }

    function end() {
        const share = -finger.x / width
        swiping = false
        finger.x = 0
        ended(share)
    }

    drag { target: finger; axis: Drag.XAxis; filterChildren: true; smoothed: false }
    drag.onActiveChanged: drag.active ? begin() : end()
    onWheel: wheel => {
        wheel.accepted = Math.abs(wheel.angleDelta.x) > Math.abs(wheel.angleDelta.y)
        if (!wheel.accepted || drag.active)
            return
        if (!swiping)
            begin()
        finger.x += wheel.angleDelta.x
        wheelRest.restart()
    }

    Item {
        id: finger
        onXChanged: if (area.swiping) area.dragged(-x / area.width)
    }
    PauseAnimation {
        id: wheelRest
        duration: Theme.fast
        onFinished: area.end()
    }
}
