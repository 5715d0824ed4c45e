import QtQuick
import Vantorel.Ui

Item {
    id: view
    required property ToastUI presenter

    Card {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 104 }
        width: message.contentWidth + 2 * Theme.margin
        height: message.height + 2 * Theme.space
        color: Theme.surfaceRaised
        border.color: Theme.hairline
        opacity: view.presenter.alpha

        BodyText {
            id: message
            objectName: "toast"
            anchors.centerIn: parent
            width: view.width - 4 * Theme.margin
            text: view.presenter.message
            font.pixelSize: Theme.smallSize
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
