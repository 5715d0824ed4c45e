import QtQuick
import QtQuick.Layouts
import Vantorel.Currency
import Vantorel.Ui

Item {
    id: view
    required property NotEnoughPopup presenter
    readonly property color tint: presenter.forKeys ? Theme.gold : Theme.lilac

    Popup {
        closable: true
        onDismissed: view.presenter.OnDenyButtonClick()

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 132
            implicitHeight: 132
            radius: height / 2
            color: Theme.alpha(view.tint, 0.07)

            Rectangle {
                anchors { fill: parent; margins: Theme.space }
                radius: height / 2
                border.color: Theme.alpha(view.tint, 0.35)
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.alpha(view.tint, 0.3) }
                    GradientStop { position: 1; color: Theme.alpha(view.tint, 0.06) }
                }
            }
            Sprite {
                anchors.centerIn: parent
                size: 72
                source: view.presenter.icon
            }
        }
        MarkupText {
            objectName: "notEnoughMessage"
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spaceSmall
            markup: view.presenter.header
            font.pixelSize: Theme.readingSize
            lineHeight: 1.2
            horizontalAlignment: Text.AlignHCenter
        }
        PrimaryButton {
            objectName: "closeNotEnough"
            Layout.fillWidth: true
            premium: view.presenter.forKeys
            text: Terms.tr("Currency/understood")
            onClicked: view.presenter.OnDenyButtonClick()
        }
    }
}
