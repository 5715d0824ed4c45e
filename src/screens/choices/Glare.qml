import QtQuick
import Vantorel.Ui

// A band of light that crosses a button every few seconds. It fades before it meets the rounded ends.
Item {
    id: glare
    property bool running: true
    property int firstAfter: 5000
    property real progress: 0

    anchors.fill: parent
    visible: sweep.running

    Rectangle {
        x: Theme.spaceLarge + glare.progress * (glare.width - width - 2 * Theme.spaceLarge)
        width: 90
        height: parent.height
        opacity: Math.sin(glare.progress * Math.PI)
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop { position: 0; color: Theme.alpha(Theme.text, 0) }
            GradientStop { position: 0.5; color: Theme.alpha(Theme.text, 0.6) }
            GradientStop { position: 1; color: Theme.alpha(Theme.text, 0) }
        }
    }
    NumberAnimation {
        id: sweep
        target: glare; property: "progress"; from: 0; to: 1; duration: 900; easing.type: Easing.InOutSine
    }
    Timer {
        running: glare.running
        repeat: true
        interval: glare.firstAfter
        onTriggered: {
            interval = 5000
            sweep.start()
        }
    }
}
