import QtQuick
import Vantorel.Ui

Item {
    id: view
    required property SystemDialogs presenter

    component Choice: Rectangle {
        id: choice
        property alias text: caption.text
        signal chosen

        width: parent.width
        height: 52
        radius: 14
        color: touch.pressed ? "#5A5384" : "#3B3659"

        Text {
            id: caption
            anchors.centerIn: parent
            color: "white"
            font { family: "Inter"; pixelSize: 16; weight: Font.DemiBold }
        }
        MouseArea {
            id: touch
            anchors.fill: parent
            onClicked: choice.chosen()
        }
    }

    Rectangle {
        objectName: "notificationQuestion"
        anchors.fill: parent
        color: "#B3000000"
        opacity: view.presenter.asking ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 150 } }

        MouseArea {
            anchors.fill: parent
            onWheel: wheel => wheel.accepted = true
        }
        Rectangle {
            anchors.centerIn: parent
            width: 340
            height: question.height + 48
            radius: 28
            color: "#252238"

            Column {
                id: question
                x: 24
                y: 24
                width: parent.width - 48
                spacing: 8

                Text {
                    width: parent.width
                    bottomPadding: 16
                    text: Terms.tr("Device/notifications_question")
                    color: "white"
                    font { family: "Inter"; pixelSize: 19 }
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Choice {
                    objectName: "allowNotifications"
                    text: Terms.tr("Device/allow")
                    onChosen: view.presenter.Answer(true)
                }
                Choice {
                    objectName: "denyNotifications"
                    text: Terms.tr("Device/deny")
                    onChosen: view.presenter.Answer(false)
                }
            }
        }
    }

    Rectangle {
        objectName: "systemNotice"
        x: 24
        y: parent.height - height - 96
        width: parent.width - 48
        height: notice.height + 28
        radius: 18
        color: "#F2252238"
        opacity: noticeTime.running ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 200 } }

        Text {
            id: notice
            anchors.centerIn: parent
            width: parent.width - 32
            color: "white"
            font { family: "Inter"; pixelSize: 14 }
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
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
