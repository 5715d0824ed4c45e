import QtQuick
import Vantorel.Choices
import Vantorel.Ui

Item {
    id: view
    required property ImageStartHandlerPanel presenter

    FontChanger {
        id: fonts
        settings: view.presenter.fontSettings
        defaultFont: Theme.sans
        defaultSize: Theme.bodySize
        fontSizes: [Theme.smallSize, Theme.bodySize, Theme.readingSize, Theme.headingSize]
    }

    Scrim {}
    Column {
        anchors.centerIn: parent
        spacing: Theme.spaceWide
        scale: 0.94 + 0.06 * view.presenter.opacity

        Picture {
            id: picture
            width: Math.min(view.width - 2 * Theme.spaceHuge, view.height * 0.42)
            height: width * 1.5
            radius: Theme.radiusLarge
            source: view.presenter.picture

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusLarge
                color: "transparent"
                border.color: Theme.alpha(Theme.gold, 0.45)
            }
        }
        PrimaryButton {
            objectName: "confirmImage"
            width: picture.width
            text: view.presenter.caption
            fontFamily: fonts.font
            textSize: fonts.size
            onClicked: view.presenter.OnConfirmButtonClick()

            // Under the label: a control's background lies at z -1.
            Glare { z: -0.5; running: view.presenter.visible; firstAfter: 2 * Theme.slow }
        }
    }
}
