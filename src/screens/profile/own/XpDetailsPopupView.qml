pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Profile
import Vantorel.Ui

Item {
    id: view
    required property XpDetailsPopup presenter

    Popup {
        iconName: "military_tech"
        title: Terms.tr("Profile/levels_title")
        message: Terms.tr("Profile/levels_text", {COUNT: view.presenter.maxLevel})
        closable: true
        onDismissed: view.presenter.Close()

        Repeater {
            model: view.presenter.rewards

            RowLayout {
                id: reward
                required property var modelData

                Layout.fillWidth: true
                spacing: Theme.space

                BodyText {
                    Layout.fillWidth: true
                    text: Terms.tr(reward.modelData.term)
                    color: Theme.textSoft
                    font.pixelSize: Theme.smallSize
                }
                BodyText {
                    text: "+" + reward.modelData.points + " XP"
                    color: Theme.gold
                    font { pixelSize: Theme.smallSize; weight: Font.DemiBold }
                    wrapMode: Text.NoWrap
                }
            }
        }
        PrimaryButton {
            objectName: "closeLevelInfo"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceSmall
            text: Terms.tr("Profile/got_it")
            onClicked: view.presenter.Close()
        }
    }
}
