import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

Item {
    id: view
    required property SystemDialogs presenter

    Popup {
        objectName: "notificationQuestion"
        open: view.presenter.asking
        iconName: "notifications"
        title: Terms.tr("Device/notifications_question")

        PrimaryButton {
            objectName: "allowNotifications"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceSmall
            text: Terms.tr("Device/allow")
            onClicked: view.presenter.Answer(true)
        }
        LabelButton {
            objectName: "denyNotifications"
            Layout.fillWidth: true
            text: Terms.tr("Device/deny")
            onClicked: view.presenter.Answer(false)
        }
    }

    Card {
        objectName: "systemNotice"
        x: Theme.spaceWide
        y: parent.height - height - 3 * Theme.spaceHuge
        width: parent.width - 2 * x
        height: notice.height + 2 * Theme.space
        color: Theme.surfaceRaised
        opacity: noticeTime.running ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.normal }
        }

        BodyText {
            id: notice
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.space
            horizontalAlignment: Text.AlignHCenter
        }
        Timer {
            id: noticeTime
            interval: 4000
        }
        Connections {
            target: view.presenter
            function onNoticed(message) {
                notice.text = message
                noticeTime.restart()
            }
        }
    }
}
