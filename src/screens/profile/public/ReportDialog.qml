import QtQuick
import QtQuick.Layouts
import Vantorel.Profile
import Vantorel.Ui

// Where a report about another player is written: a reason of a few words, and a send that waits for enough of them.
Popup {
    id: dialog
    required property PublicProfile presenter

    objectName: "reportDialog"
    open: presenter.reportOpen
    iconName: "flag"
    title: Terms.tr("PublicProfile/report_title")
    message: Terms.tr("PublicProfile/report_text")
    closable: true
    onDismissed: presenter.CloseReportDialog()

    Connections {
        target: dialog.presenter
        function onReasonCleared() { reason.text = "" }
    }
    EmojiTextField {
        id: reason
        objectName: "reportReason"
        Layout.fillWidth: true
        placeholderText: Terms.tr("PublicProfile/report_placeholder")
    }
    PrimaryButton {
        objectName: "submitReport"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceSmall
        enabled: dialog.presenter.IsReasonLongEnough(reason.text) && !dialog.presenter.reportBusy
        busy: dialog.presenter.reportBusy
        text: Terms.tr("PublicProfile/report_send")
        onClicked: dialog.presenter.SubmitReport(reason.text)
    }
    LabelButton {
        objectName: "cancelReport"
        Layout.fillWidth: true
        text: Terms.tr("Account/cancel")
        onClicked: dialog.presenter.CloseReportDialog()
    }
}
