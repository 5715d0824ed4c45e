import QtQuick
import Vantorel.Ui

MouseArea {
    id: view
    objectName: "continue"
    required property ContinueInputUI presenter

    onClicked: presenter.Continue()

    Shortcut {
        sequences: ["Space", "Return", "Enter"]
        enabled: view.presenter.takesKeys
        autoRepeat: false
        onActivated: view.presenter.Continue()
    }
}
