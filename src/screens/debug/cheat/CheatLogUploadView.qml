import QtQuick
import QtQuick.Layouts
import Vantorel.Debug
import Vantorel.Ui

// The log upload: a filter and the button that sends the console's log with it.
CheatSectionBox {
    id: box
    required property CheatLogUpload section

    title: "Log upload"

    Dropdown {
        objectName: "slackLogFilter"
        Layout.fillWidth: true
        model: box.section.filterLabels
        currentIndex: box.section.filter
        onActivated: index => box.section.OnSlackLogFilterSelected(index)
    }
    CheatButton {
        objectName: "sendLogs"
        Layout.fillWidth: true
        iconName: "upload"
        text: "Send logs"
        onClicked: box.section.SendLogsToSlack()
    }
    CaptionText {
        objectName: "logUploadStatus"
        Layout.fillWidth: true
        visible: text !== ""
        text: box.section.status
        wrapMode: Text.Wrap
    }
}
