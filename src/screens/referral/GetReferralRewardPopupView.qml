import QtQuick
import QtQuick.Layouts
import Vantorel.Referral
import Vantorel.Ui

Item {
    id: view
    required property GetReferralRewardPopup presenter

    Popup {
        objectName: "referralRewardPopup"
        iconName: "group_add"
        title: Terms.tr("Referral/bonus_title")
        message: Terms.tr("Referral/bonus_text")
        closable: true
        onDismissed: view.presenter.Close()

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.spaceSmall

            Sprite {
                anchors.verticalCenter: parent.verticalCenter
                size: 40
                source: "image://content/Interface/diamond"
            }
            TitleText {
                anchors.verticalCenter: parent.verticalCenter
                text: "+" + view.presenter.bonus
                font.pixelSize: Theme.headingSize
            }
        }
        PrimaryButton {
            objectName: "getReferralReward"
            Layout.fillWidth: true
            text: view.presenter.getButtonText
            onClicked: view.presenter.GetReward()
        }
    }
}
