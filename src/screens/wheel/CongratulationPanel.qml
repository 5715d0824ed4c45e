import QtQuick
import QtQuick.Layouts
import Vantorel.Ui
import Vantorel.Wheel

// What a spin won, over the wheel.
Item {
    id: panel
    required property CongratulationScreen screen

    opacity: screen.alpha
    visible: opacity > 0

    Scrim { anchors.fill: parent }
    // Nothing behind it takes a tap while it is there.
    MouseArea { anchors.fill: parent; enabled: panel.screen.interactable }
    Card {
        objectName: "congratulationScreen"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spaceHuge
        height: column.implicitHeight + 2 * Theme.spaceWide

        ColumnLayout {
            id: column
            anchors { fill: parent; margins: Theme.spaceWide }
            spacing: Theme.space

            TitleText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Terms.tr("Wheel/congratulations")
            }
            CaptionText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Terms.tr("Wheel/you_won")
            }
            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 132
                implicitHeight: 132

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.alpha(Theme.gold, 0.35) }
                        GradientStop { position: 1; color: Theme.alpha(Theme.lilac, 0.08) }
                    }
                }
                Sprite {
                    objectName: "diamondsGroup"
                    anchors.centerIn: parent
                    visible: panel.screen.diamondsGroup
                    source: "image://content/Interface/diamond"
                    size: 96
                }
                Sprite {
                    objectName: "keysGroup"
                    anchors.centerIn: parent
                    visible: panel.screen.keysGroup
                    source: "image://content/Interface/key"
                    size: 96
                }
            }
            // Sans, whose figures read as figures at this size.
            BodyText {
                objectName: "rewardAmountText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: panel.screen.rewardAmountText
                color: Theme.gold
                font.pixelSize: Theme.displaySize
                font.weight: Font.Black
            }
            PrimaryButton {
                objectName: "collectPrize"
                Layout.fillWidth: true
                premium: true
                enabled: panel.screen.interactable
                text: Terms.tr("Wheel/collect")
                onClicked: panel.screen.Hide()
            }
        }
    }
}
