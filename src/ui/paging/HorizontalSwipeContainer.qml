import QtQuick
import Vantorel.Ui

// A page that slides in from the right over its parent. A swipe to the right asks for it to be closed.
SwipeArea {
    id: container
    property bool open: false
    default property alias content: panel.data
    readonly property real swipeDistanceThreshold: 80
    // In units a second.
    readonly property real swipeVelocityThreshold: 1200
    property real pulled: 0
    property real pullStart: 0
    signal closed

    visible: panel.x < width
    enabled: open
    onBegan: {
        pulled = 0
        pullStart = Date.now()
    }
    onDragged: share => pulled = Math.max(0, Math.min(1, -share)) * width
    onEnded: share => {
        const distance = -share * width
        const seconds = Math.max(0.0001, (Date.now() - pullStart) / 1000)
        if (distance >= swipeDistanceThreshold || distance / seconds >= swipeVelocityThreshold)
            closed()
    }

    Item {
        id: panel
        // In widths, so that a change of size is no slide.
        property real away: container.swiping ? container.pulled / container.width : container.open ? 0 : 1

        x: away * width
        width: container.width
        height: container.height

        Behavior on away {
            enabled: !container.swiping
            NumberAnimation { duration: Theme.slow; easing.type: Easing.OutExpo }
        }
    }
}
