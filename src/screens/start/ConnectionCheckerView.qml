import QtQuick
import Vantorel.Start
import Vantorel.Ui

Item {
    id: view
    required property ConnectionChecker presenter

    Popup {
        objectName: "waitingForNetwork"
        open: view.presenter.holdingStart
        iconName: "wifi_off"
        title: Terms.tr("Start/offline_title")
        message: Terms.tr("Start/offline_at_start")
    }
}
