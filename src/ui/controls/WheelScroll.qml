import QtQuick
import Vantorel.Ui

// Scrolls a list evenly by wheel and touchpad. It takes all movement along the list, also at its ends, and leaves
// movement across it to the lists inside or around it.
MouseArea {
    id: area
    required property Flickable list
    property bool sideways: false
    readonly property real notch: 110

    function scrollBy(way: real, smoothly: bool) {
        const first = sideways ? list.originX - list.leftMargin : list.originY - list.topMargin
        const last = sideways ? list.originX + list.contentWidth + list.rightMargin - list.width
                              : list.originY + list.contentHeight + list.bottomMargin - list.height
        const from = glide.running ? glide.to : list[glide.property]
        list.cancelFlick()
        glide.stop()
        glide.to = Math.max(first, Math.min(last, from - way))
        if (smoothly)
            glide.start()
        else
            list[glide.property] = glide.to
    }

    parent: list
    anchors.fill: parent
    acceptedButtons: Qt.NoButton
    onWheel: wheel => {
        wheel.accepted = sideways === (Math.abs(wheel.angleDelta.x) > Math.abs(wheel.angleDelta.y))
        if (!wheel.accepted)
            return
        const pixels = sideways ? wheel.pixelDelta.x : wheel.pixelDelta.y
        const notches = (sideways ? wheel.angleDelta.x : wheel.angleDelta.y) / 120
        scrollBy(pixels !== 0 ? pixels : notches * notch, pixels === 0)
    }

    NumberAnimation {
        id: glide
        target: area.list
        property: area.sideways ? "contentX" : "contentY"
        duration: Theme.normal
        easing.type: Easing.OutCubic
    }
    Connections {
        target: area.list

        function onDragStarted() { glide.stop() }
    }
}
