import QtQuick
import Vantorel.Ui

// What stands in place of a list's rows while it loads, when it has failed and when it is empty.
Column {
    id: status
    property bool loading: false
    property bool failed: false
    property bool empty: false
    property string emptyText: Terms.tr("Common/nothing_here")
    property string emptyIcon: "auto_stories"
    property bool canRetry: false
    signal retry

    width: 280
    visible: loading || failed || empty
    spacing: Theme.spaceLarge

    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: status.loading
    }
    Emblem {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !status.loading
        iconName: status.failed ? "cloud_off" : status.emptyIcon
        tint: Theme.violet
    }
    BodyText {
        width: parent.width
        visible: !status.loading
        text: status.failed ? Terms.tr("Common/load_failed") : status.emptyText
        color: Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
    }
    SecondaryButton {
        objectName: "retry"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: status.failed && status.canRetry && !status.loading
        text: Terms.tr("Common/retry")
        onClicked: status.retry()
    }
}
