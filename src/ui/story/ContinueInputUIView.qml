import QtQuick
import Vantorel.Ui

MouseArea {
    id: view
    objectName: "continue"
    required property ContinueInputUI presenter

    onClicked: presenter.Continue()

    Shortcut {
        sequences: ["Space", "Return", "Enter"]
        // A field being typed in, such as one of the debug console's, keeps its keys: there they are text, or accept it.
        enabled: view.presenter.takesKeys && !(view.Window.activeFocusItem instanceof TextInput)
        autoRepeat: false
        onActivated: view.presenter.Continue()
    }
}
