import QtQuick
import Vantorel.Ui

// Follows an actor's place, scale and visibility over the time of each change.
Item {
    id: item
    required property StageActor actor
    // Which point of the item stands on the actor's position: 0.5 its middle, 1 its lower edge.
    property real footing: 0.5
    // It starts to fade in only once this is true.
    property bool ready: true

    readonly property int duration: 1000 * actor.changeTime
    // Seen, or about to be.
    property bool onStage: false
    // The actor's pictures as one, while there is any need for them.
    readonly property string picture: onStage && actor.pictures.length > 0
        ? `image://content/${actor.pictures.join("|")}?tint=${String(actor.tint).slice(1)}` : ""
    property real placeX: actor.x
    property real placeY: actor.y

    objectName: actor.actorId
    x: parent.width * placeX / 100 - width / 2
    y: parent.height * (1 - placeY / 100) - height * footing
    scale: actor.scale
    transformOrigin: footing === 1 ? Item.Bottom : Item.Center
    opacity: actor.visible && ready ? 1 : 0
    onOpacityChanged: Qt.callLater(follow)
    Component.onCompleted: Qt.callLater(follow)

    // Not a binding: the opacity waits for the picture, which in turn is wanted only while on stage.
    function follow() {
        onStage = actor.visible || opacity > 0
    }

    Connections {
        target: item.actor
        function onChanged() {
            Qt.callLater(item.follow)
        }
    }

    Behavior on placeX {
        NumberAnimation { duration: item.duration; easing.type: Easing.InOutSine }
    }
    Behavior on placeY {
        NumberAnimation { duration: item.duration; easing.type: Easing.InOutSine }
    }
    Behavior on scale {
        NumberAnimation { duration: item.duration; easing.type: Easing.InOutSine }
    }
    Behavior on opacity {
        NumberAnimation { duration: item.duration }
    }
}
