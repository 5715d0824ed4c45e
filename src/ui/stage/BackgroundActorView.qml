import QtQuick
import Vantorel.Ui

Item {
    id: view
    required property StageActor presenter

    ActorItem {
        id: backdrop
        width: view.width
        height: view.height
        actor: view.presenter
        ready: picture.ready

        CrossFade {
            id: picture
            anchors.fill: parent
            source: backdrop.picture
            sourceSize: Qt.size(Viewport.width * Viewport.pictureScale, Viewport.height * Viewport.pictureScale)
            duration: backdrop.duration
        }
    }
}
