pragma ComponentBehavior: Bound
import QtQuick

// Shows a picture, and keeps showing it until the next one is decoded; then fades over to that one.
Item {
    id: fade
    property string source
    property size sourceSize
    property int duration: 0
    property int fillMode: Image.PreserveAspectCrop
    property int verticalAlignment: Image.AlignVCenter
    property bool mirror: false
    readonly property bool ready: front.status === Image.Ready

    property Image front: first
    readonly property Image back: front === first ? second : first
    // How far the picture in front has faded in.
    property real mix: 1
    // The one behind lingers, so that nothing shines through where the two overlap.
    readonly property real lingering: Math.min(1, 4 * (1 - mix))

    function presentWhenLoaded() {
        if (mix < 1 || back.status !== Image.Ready) return
        const fades = ready && duration > 0
        mix = 0
        front = back
        fades ? swap.start() : finishSwap()
    }

    function finishSwap() {
        swap.stop()
        back.source = ""
        mix = 1
    }

    onSourceChanged: {
        finishSwap()
        if (source === "") front.source = ""
        back.source = source
    }

    NumberAnimation {
        id: swap
        target: fade
        property: "mix"
        to: 1
        duration: fade.duration
        onFinished: fade.finishSwap()
    }

    component Layer: Image {
        id: picture
        anchors.fill: parent
        z: picture === fade.front ? 1 : 0
        opacity: picture === fade.front ? fade.mix : fade.lingering
        asynchronous: true
        cache: false
        sourceSize: fade.sourceSize
        fillMode: fade.fillMode
        verticalAlignment: fade.verticalAlignment
        mirror: fade.mirror
        onStatusChanged: fade.presentWhenLoaded()
    }

    Layer { id: first }
    Layer { id: second }
}
