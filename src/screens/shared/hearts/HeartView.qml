pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Ui
import Vantorel.Shared

// A heart of the heart hunt, tucked into a screen. A tap finds it: it bursts and flies off, and the heart counts once.
// The host places it and may hide it with `shown`; it hides itself once its heart is found, here and wherever else
// that id is shown.
//
//     HeartView { hearts: view.presenter.hearts; heartId: 7; anchors { right: parent.right; top: parent.top } }
Item {
    id: heart
    // From the presenter of the screen.
    required property HeartViews hearts
    property int heartId: 0
    // The host's say; with `checkAvailability` the heart also waits for its id to be still unfound.
    property bool shown: true
    property bool checkAvailability: true
    // Otherwise the heart comes back when the host shows it anew, as long as it may.
    property bool destroyOnComplete: true
    property real size: 30

    readonly property bool available: hearts.current.Available(heartId)
    property bool taking: false
    property bool spent: false

    objectName: "heart" + heartId
    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    visible: shown && !spent && (taking || !checkAvailability || available)
    onShownChanged: if (shown && !destroyOnComplete && !taking) spent = false
    onVisibleChanged: if (visible && !taking) glint.restart()

    function take() {
        heart.hearts.GetHeart(heart.heartId);
        if (heart.taking) return;
        heart.taking = true;
        flight.restart();
    }

    Sprite {
        id: icon
        anchors.centerIn: parent
        size: heart.size
        source: "image://content/Interface/hunt_heart"
        opacity: 0.78
    }
    // A short shine when the heart comes into sight: enough to be noticed by an eye that looks, and then still.
    Sprite {
        id: shine
        anchors.centerIn: parent
        size: heart.size
        source: "image://content/Interface/hunt_heart"
        opacity: 0
    }
    SequentialAnimation {
        id: glint
        loops: 2
        PauseAnimation { duration: 600 }
        ParallelAnimation {
            NumberAnimation { target: shine; property: "opacity"; from: 0; to: 0.9; duration: 350; easing.type: Easing.OutSine }
            NumberAnimation { target: shine; property: "scale"; from: 1; to: 1.35; duration: 700; easing.type: Easing.OutSine }
        }
        NumberAnimation { target: shine; property: "opacity"; to: 0; duration: 350; easing.type: Easing.InSine }
    }
    Repeater {
        id: burst
        model: 10

        Sprite {
            required property int index
            readonly property real angle: index * 2 * Math.PI / burst.count

            x: (heart.width - width) / 2 + heart.size * 2.2 * flight.spread * Math.cos(angle)
            y: (heart.height - height) / 2 + heart.size * 2.2 * flight.spread * Math.sin(angle)
            size: index % 2 ? 12 : 16
            opacity: heart.taking ? 1 - flight.spread : 0
            visible: heart.taking
            source: "image://content/Interface/hunt_heart"
        }
    }
    Pressable {
        objectName: "takeHeart" + heart.heartId
        anchors.fill: parent
        enabled: heart.visible
        onClicked: heart.take()
    }
    // The whole take lasts two seconds, after which the heart is gone or ready to come back.
    SequentialAnimation {
        id: flight
        property real spread: 0

        ParallelAnimation {
            NumberAnimation { target: flight; property: "spread"; from: 0; to: 1; duration: 900; easing.type: Easing.OutCubic }
            NumberAnimation { target: icon; property: "scale"; from: 1; to: 1.9; duration: 450; easing.type: Easing.OutBack }
            NumberAnimation { target: icon; property: "opacity"; from: 1; to: 0; duration: 900; easing.type: Easing.InQuad }
        }
        PauseAnimation { duration: 1100 }
        ScriptAction {
            script: {
                heart.spent = true;
                heart.taking = false;
                icon.scale = 1;
                icon.opacity = 0.78;
                flight.spread = 0;
            }
        }
    }
}
