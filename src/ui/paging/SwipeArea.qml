import QtQuick
import Vantorel.Ui

// Reports drags over its children, which still get their taps: sideways ones, and sideways wheel movement, or with
// `vertical` those up and down. A list inside it that scrolls that way comes first. A share is the way since the press,
// in widths or heights, and positive to the left or upward.
MouseArea {
    id: area
    property bool vertical: false
    property bool swiping: false
    signal began
    signal dragged(real share)
    signal ended(real share)

    function begin() {
        swiping = true
        began()
    }

    function share() {
        return vertical ? -finger.y / height : -finger.x / width
    }

    function end() {
        const last = share()
        swiping = false
        finger.x = 0
        finger.y = 0
        ended(last)
    }

    drag { target: finger; axis: vertical ? Drag.YAxis : Drag.XAxis; filterChildren: true; smoothed: false }
    drag.onActiveChanged: drag.active ? begin() : end()
    onWheel: wheel => {
        wheel.accepted = !vertical && Math.abs(wheel.angleDelta.x) > Math.abs(wheel.angleDelta.y)
        if (!wheel.accepted || drag.active)
            return
        if (!swiping)
            begin()
        finger.x += wheel.angleDelta.x
        wheelRest.restart()
    }

    Item {
        id: finger
        onXChanged: if (area.swiping) area.dragged(area.share())
        onYChanged: if (area.swiping) area.dragged(area.share())
    }
    PauseAnimation {
        id: wheelRest
        duration: Theme.fast
        onFinished: area.end()
    }
}
