import QtQuick
import QtQuick.Layouts
import Vantorel.Account
import Vantorel.Ui

Popup {
    id: popup
    required property ProgressChoice choice
    property string localDetail: Terms.tr("Account/local_detail")

    iconName: "sync"
    title: Terms.tr("Account/choice_title")

    ProgressOption {
        objectName: "keepRemote"
        Layout.fillWidth: true
        iconName: "cloud"
        text: Terms.tr("Account/remote")
        detail: Terms.tr("Account/remote_detail")
        chosen: popup.choice.remoteChosen
        onClicked: popup.choice.SelectRemote()
    }
    ProgressOption {
        objectName: "keepLocal"
        Layout.fillWidth: true
        iconName: "smartphone"
        text: Terms.tr("Account/local")
        detail: popup.localDetail
        chosen: popup.choice.localChosen
        onClicked: popup.choice.SelectLocal()
    }
    PrimaryButton {
        objectName: "applyButton"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceSmall
        enabled: popup.choice.remoteChosen || popup.choice.localChosen
        text: Terms.tr("Account/apply")
        onClicked: popup.choice.ApplyData()
    }
}
