import QtQuick
import Vantorel.Ui

Item {
    id: view
    required property CharacterActor presenter
    readonly property real shareOfHeight: 0.72

    ActorItem {
        id: figure
        width: height
        height: view.height * view.shareOfHeight
        actor: view.presenter
        footing: 1
        ready: picture.ready

        CrossFade {
            id: picture
            anchors.fill: parent
            source: figure.picture
            sourceSize: Qt.size(0, Viewport.height * view.shareOfHeight * Viewport.pictureScale)
            duration: figure.duration
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignBottom
            mirror: view.presenter.mirrored
        }
    }
}
