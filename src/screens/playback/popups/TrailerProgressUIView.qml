import QtQuick
import Vantorel.Playback
import Vantorel.Ui

Item {
    id: view
    required property TrailerProgressUI presenter

    ProgressBar {
        objectName: "trailerProgress"
        x: Theme.spaceLarge
        y: Theme.spaceTiny
        width: parent.width - 2 * x
        height: Theme.spaceTiny
        value: view.presenter.progress
        animated: false
    }
}
