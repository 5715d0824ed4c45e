pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Bonus
import Vantorel.Ui

Item {
    id: view
    required property FreeDiamondsPopup presenter

    Popup {
        objectName: "freeDiamondsPopup"
        title: Terms.tr("FreeDiamonds/title")
        message: Terms.tr("FreeDiamonds/text")

        // A small heap of diamonds in a warm glow, the largest on top.
        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 170
            implicitHeight: 130

            Rectangle {
                anchors.centerIn: parent
                width: 130
                height: 130
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.alpha(Theme.violet, 0.32) }
                    GradientStop { position: 1; color: Theme.alpha(Theme.gold, 0.06) }
                }
            }
            Repeater {
                model: [{ x: 22, y: 62, size: 48, turn: -18 }, { x: 100, y: 64, size: 46, turn: 16 },
                        { x: 50, y: 18, size: 72, turn: 0 }]
                delegate: Sprite {
                    required property var modelData
                    x: modelData.x
                    y: modelData.y
                    size: modelData.size
                    rotation: modelData.turn
                    source: "image://content/Interface/diamond"
                }
            }
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.spaceSmall

            Sprite {
                anchors.verticalCenter: parent.verticalCenter
                size: 36
                source: "image://content/Interface/diamond"
            }
            TitleText {
                objectName: "freeDiamondsAmount"
                anchors.verticalCenter: parent.verticalCenter
                text: "+" + view.presenter.bonusAmountText
                font.pixelSize: Theme.headingSize
            }
        }
        PrimaryButton {
            objectName: "claimFreeDiamonds"
            Layout.fillWidth: true
            text: Terms.tr("FreeDiamonds/claim", {AMOUNT: view.presenter.bonusAmountText})
            onClicked: view.presenter.Claim()
        }
    }
}
