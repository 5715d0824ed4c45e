import QtQuick
import QtQuick.Layouts
import Vantorel.Account
import Vantorel.Ui

Item {
    id: view
    required property ActiveSessionAlert presenter

    Popup {
        objectName: "activeSession"
        open: view.presenter.shown
        fadeTime: 300
        iconName: "devices"
        title: Terms.tr("Account/session_title")
        message: Terms.tr("Account/session_text")

        PrimaryButton {
            objectName: "closeApp"
            Layout.fillWidth: true
            text: Terms.tr("Account/close_game")
            onClicked: view.presenter.CloseApp()
        }
    }
}
