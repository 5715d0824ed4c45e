import QtQuick
import QtQuick.Layouts
import Vantorel.Account
import Vantorel.Ui

// The driver's page for the sign-in panel.
Rectangle {
    id: view
    required property QtObject presenter

    color: Theme.ground

    IconButton {
        id: back
        objectName: "closeSignInPanel"
        x: Theme.margin
        y: Theme.margin
        iconName: "arrow_back"
        onClicked: view.presenter.Hide()

        BackAction { onTriggered: back.clicked() }
    }
    Card {
        x: Theme.margin
        y: parent.height * 0.4
        width: parent.width - 2 * Theme.margin
        height: panel.implicitHeight + 2 * Theme.spaceLarge

        SocialSignInPanelView {
            id: panel
            x: Theme.spaceLarge
            y: Theme.spaceLarge
            width: parent.width - 2 * x
            presenter: view.presenter.panel
        }
    }
}
