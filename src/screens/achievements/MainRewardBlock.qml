import QtQuick
import QtQuick.Layouts
import Vantorel.Achievements
import Vantorel.Currency
import Vantorel.Ui

// The list's header: the share of achievements unlocked, and the reward for collecting enough, to claim once ready.
Rectangle {
    id: block
    required property PlayerProfileAchievementsUI list

    objectName: "mainRewardBlock"
    // Gone for good once paid, and the grid moves up.
    visible: block.list.mainRewardShown
    implicitHeight: content.height + 2 * Theme.spaceLarge
    radius: Theme.radius
    color: Theme.alpha(Theme.gold, block.list.mainRewardReady ? 0.14 : 0.06)
    border.color: Theme.alpha(Theme.gold, block.list.mainRewardReady ? 0.6 : 0.2)

    ColumnLayout {
        id: content
        x: Theme.spaceLarge
        y: Theme.spaceLarge
        width: parent.width - 2 * x
        spacing: Theme.space

        RowLayout {
            Layout.fillWidth: true

            BodyText {
                objectName: "totalProgressText"
                text: block.list.totalProgressText
                font.weight: Font.Bold
            }
            Item { Layout.fillWidth: true }
            BodyText {
                objectName: "totalProgressInPercentText"
                text: block.list.totalProgressInPercentText
                color: Theme.gold
                font.weight: Font.Bold
            }
        }
        ProgressBar {
            Layout.fillWidth: true
            premium: true
            value: block.list.progress
        }
        ColumnLayout {
            objectName: "infoRewardBlock"
            Layout.fillWidth: true
            visible: !block.list.mainRewardReady
            spacing: Theme.spaceSmall

            BodyText {
                Layout.fillWidth: true
                text: Terms.tr("Achievements/main_reward_info", {COUNT: block.list.needed,
                                                                 COUNT_TOTAL: block.list.total})
                color: Theme.textSoft
                font.pixelSize: Theme.smallSize
            }
            Row {
                spacing: Theme.spaceSmall

                AmountTag { icon: "image://content/Interface/diamond"; amount: "+" + block.list.mainRewardDiamonds }
                AmountTag { icon: "image://content/Interface/key"; amount: "+" + block.list.mainRewardKeys }
            }
        }
        PrimaryButton {
            objectName: "claimMainReward"
            Layout.fillWidth: true
            visible: block.list.mainRewardReady
            premium: true
            onClicked: block.list.GetReward()

            Row {
                anchors.centerIn: parent
                spacing: Theme.spaceTiny

                component Part: BodyText {
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.textOnAccent
                    font.weight: Font.Bold
                }
                Part { text: block.list.claimTextDiamonds }
                Sprite { anchors.verticalCenter: parent.verticalCenter; size: 20; source: "image://content/Interface/diamond" }
                Part { text: block.list.claimTextKeys }
                Sprite { anchors.verticalCenter: parent.verticalCenter; size: 20; source: "image://content/Interface/key" }
            }
        }
    }
}
