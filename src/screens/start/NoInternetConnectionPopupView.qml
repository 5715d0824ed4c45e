import QtQuick
import QtQuick.Layouts
import Vantorel.Start
import Vantorel.Ui

Item {
    id: view
    required property NoInternetConnectionPopup presenter

    Popup {
        iconName: "wifi_off"
        title: Terms.tr("Start/offline_title")
        message: Terms.tr(view.presenter.mustReopen ? "Start/offline_reopen" : "Start/offline_text")

        PrimaryButton {
            objectName: "retryConnection"
            Layout.fillWidth: true
            visible: !view.presenter.mustReopen
            text: Terms.tr("Common/retry")
            onClicked: view.presenter.CheckConnection()
        }
    }
}
