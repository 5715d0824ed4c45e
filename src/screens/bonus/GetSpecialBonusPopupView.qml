pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Bonus
import Vantorel.Ui

Item {
    id: view
    required property GetSpecialBonusPopup presenter
    readonly property bool diamonds: presenter.current === "diamonds"

    Popup {
        title: Terms.tr("SpecialBonus/title")

        ColumnLayout {
            objectName: view.diamonds ? "diamondsPopup" : "keysPopup"
            Layout.fillWidth: true
            spacing: Theme.space
            opacity: view.presenter.panelAlpha
            enabled: view.presenter.interactable

            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 150
                implicitHeight: 150

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.alpha(view.diamonds ? Theme.violet : Theme.gold, 0.28) }
                        GradientStop { position: 1; color: Theme.alpha(Theme.rose, 0.05) }
                    }
                }
                Sprite {
                    anchors.centerIn: parent
                    size: 84
                    source: view.diamonds ? "image://content/Interface/diamond" : "image://content/Interface/key"
                }
            }
            BodyText {
                Layout.fillWidth: true
                text: Terms.tr(view.presenter.bodyTerm)
                color: Theme.textSoft
                horizontalAlignment: Text.AlignHCenter
            }
            PrimaryButton {
                objectName: view.diamonds ? "claimDiamonds" : "claimKeys"
                Layout.fillWidth: true
                text: view.diamonds ? view.presenter.diamondsBonusText : view.presenter.keysBonusText
                onClicked: view.presenter.OnClaimPressed()
            }
        }
    }
}
