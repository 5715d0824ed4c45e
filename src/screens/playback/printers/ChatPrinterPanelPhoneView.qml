import QtQuick
import Vantorel.Playback
import Vantorel.Ui

ChatThread {
    id: view
    required property ChatPrinterPanelPhone presenter

    panel: presenter
    topRoom: bar.height

    Rectangle {
        id: bar
        width: parent.width
        height: partner.height + 2 * Theme.spaceLarge
        color: Theme.alpha(Theme.surface, 0.94)

        Column {
            id: partner
            anchors.centerIn: parent
            spacing: Theme.spaceSmall

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 56
                height: width
                visible: source !== ""
                radius: width / 2
                source: view.presenter.avatarImage
            }
            BodyText {
                objectName: "chatPartner"
                anchors.horizontalCenter: parent.horizontalCenter
                text: view.presenter.characterName
                font.weight: Font.DemiBold
            }
        }
        Rectangle {
            y: parent.height
            width: parent.width
            height: 1
            color: Theme.hairline
        }
    }
}
