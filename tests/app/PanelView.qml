import QtQuick
import Vantorel.Ui

// A button as wide as the screen, at the height that the test asks for. It hides its panel, and so does the back key
// where the panel answers it.
Item {
    id: view
    required property var presenter

    MouseArea {
        objectName: view.presenter.objectName + "Button"
        y: view.presenter.buttonY
        width: parent.width
        height: 100
        onClicked: view.presenter.Hide()

        BackAction {
            active: view.presenter.answersBack
            onTriggered: view.presenter.Hide()
        }
    }
}
