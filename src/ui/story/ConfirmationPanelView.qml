import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

Item {
    id: view
    required property ConfirmationPanel presenter

    Popup {
        title: view.presenter.title
        message: view.presenter.message
        closable: view.presenter.closable
        onDismissed: view.presenter.Cancel()

        Row {
            objectName: "currencyBlock"
            Layout.alignment: Qt.AlignHCenter
            visible: view.presenter.price > 0
            spacing: Theme.spaceSmall

            Sprite {
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.spaceHuge
                source: view.presenter.priceIcon
            }
            TitleText {
                objectName: "currencyAmount"
                anchors.verticalCenter: parent.verticalCenter
                text: view.presenter.price
                color: Theme.gold
            }
        }
        PrimaryButton {
            objectName: "confirm"
            Layout.fillWidth: true
            text: view.presenter.closeButtonText || Terms.tr(view.presenter.isNotice ? "Common/ok" : "Common/yes")
            onClicked: view.presenter.Confirm()
        }
        SecondaryButton {
            objectName: "cancel"
            Layout.fillWidth: true
            visible: !view.presenter.isNotice && !view.presenter.closable
            text: Terms.tr("Common/no")
            onClicked: view.presenter.Cancel()
        }
    }
}
