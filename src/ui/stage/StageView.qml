import QtQuick
import Vantorel.Ui

Item {
    id: view
    objectName: "stage"
    required property Stage presenter

    Repeater {
        model: view.presenter

        ViewHost {
            required property StageActor actor

            anchors.fill: parent
            z: actor ? -actor.depth : 0
            presenter: actor
        }
    }
}
