import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

Item {
    id: view
    required property ConfirmationPanel presenter

    Popup {
        title: view.presenter.title
        message: view.presenter.message

        PrimaryButton {
            objectName: "confirm"
            Layout.fillWidth: true
            text: view.presenter.closeButtonText || Terms.tr(view.presenter.isNotice ? "Common/ok" : "Common/yes")
            onClicked: view.presenter.Confirm()
        }
        SecondaryButton {
            objectName: "cancel"
            Layout.fillWidth: true
            visible: !view.presenter.isNotice
            text: Terms.tr("Common/no")
            onClicked: view.presenter.Cancel()
        }
    }
}
