import QtQuick
import QtQuick.Layouts
import Vantorel.StartPopups
import Vantorel.Ui

Item {
    id: view
    required property NotEnoughStoragePopup presenter

    Popup {
        objectName: "notEnoughStorage"
        closable: true
        iconName: "sd_storage"
        title: Terms.tr("Auto/not_enough_storage_title")
        message: Terms.tr("Auto/not_enough_storage_description")
        onDismissed: view.presenter.Close()

        PrimaryButton {
            objectName: "openSettings"
            Layout.fillWidth: true
            text: Terms.tr("Auto/open_settings")
            onClicked: view.presenter.OpenSystemSettings()
        }
    }
}
