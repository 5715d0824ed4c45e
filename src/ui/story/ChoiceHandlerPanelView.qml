pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Ui

Item {
    id: view
    required property ChoiceHandlerPanel presenter

    Repeater {
        id: buttons
        model: view.presenter.buttons

        SecondaryButton {
            required property int index
            required property var modelData
            // In a column above the dialogue box, unless the script places it, in percent from the lower left corner.
            readonly property var place: modelData.position

            objectName: "choice"
            x: (place ? view.width * place.x / 100 : view.width / 2) - width / 2
            y: place ? view.height * (1 - place.y / 100) - height / 2
                     : view.height - Theme.dialogueRoom - (buttons.count - index) * (height + Theme.spaceSmall)
            width: view.width - 2 * Theme.spaceHuge
            text: modelData.summary
            onClicked: view.presenter.Choose(index)

            Rectangle {
                anchors.fill: parent
                z: -2
                radius: height / 2
                color: Theme.glass
            }
        }
    }
}
