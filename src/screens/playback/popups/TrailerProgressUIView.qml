import QtQuick
import Vantorel.Playback
import Vantorel.Ui

Item {
    id: view
    required property TrailerProgressUI presenter

    ProgressBar {
        objectName: "trailerProgress"
        width: parent.width
        height: Theme.spaceTiny
        value: view.presenter.progress
        animated: false
    }
}
