import QtQuick
import QtQuick.Layouts
import Vantorel.Achievements
import Vantorel.Currency
import Vantorel.Shared
import Vantorel.Ui

Item {
    id: view
    required property AchieveDetailsPopup presenter
    readonly property AchievePreviewButton achieve: presenter.preview

    Popup {
        closable: !view.presenter.share.sharing
        onDismissed: view.presenter.OnClose()

        Item {
            id: screenShotFrame
            objectName: "screenShotFrame"
            Layout.fillWidth: true
            Layout.preferredHeight: details.height

            ColumnLayout {
                id: details
                width: parent.width
                spacing: Theme.space

                AchieveBadge {
                    Layout.alignment: Qt.AlignHCenter
                    size: 132
                    icon: view.achieve.icon
                    unlocked: view.presenter.unlocked

                    // A heart of the hunt, tucked against the ring.
                    HeartView {
                        anchors { left: parent.right; top: parent.top }
                        hearts: view.presenter.hearts
                        heartId: view.presenter.heartId
                        shown: view.presenter.heartId !== 0
                        size: 26
                    }
                }
                TitleText {
                    objectName: "achieveTitle"
                    Layout.fillWidth: true
                    text: view.presenter.title
                    horizontalAlignment: Text.AlignHCenter
                }
                BodyText {
                    objectName: "achieveDescription"
                    Layout.fillWidth: true
                    text: view.presenter.description
                    color: Theme.textSoft
                    horizontalAlignment: Text.AlignHCenter
                }
                ColumnLayout {
                    objectName: "notAchievedElementsGroup"
                    Layout.fillWidth: true
                    visible: !view.presenter.unlocked
                    spacing: Theme.spaceSmall

                    ProgressBar { Layout.fillWidth: true; animated: false; value: view.achieve.progress }
                    RowLayout {
                        Layout.fillWidth: true

                        CaptionText { text: view.achieve.progressText }
                        Item { Layout.fillWidth: true }
                        CaptionText { text: view.achieve.progressInPercentText }
                    }
                }
                CaptionText {
                    objectName: "achievedElementsGroup"
                    Layout.fillWidth: true
                    visible: view.presenter.unlocked && text !== ""
                    text: view.presenter.unlockedDateText
                    color: Theme.gold
                    horizontalAlignment: Text.AlignHCenter
                }
                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.spaceSmall

                    CaptionText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Terms.tr("Achievements/reward")
                    }
                    AmountTag {
                        objectName: "rewardCountText"
                        icon: "image://content/Interface/diamond"
                        amount: view.presenter.rewardText
                    }
                }
                CaptionText {
                    objectName: "globalStatsText"
                    Layout.fillWidth: true
                    visible: view.presenter.globalStats > 0
                    text: Terms.tr("Achievements/players_share", {VALUE: view.presenter.globalStats})
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
        PrimaryButton {
            objectName: "shareAchieve"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceSmall
            visible: view.presenter.shareShown
            opacity: view.presenter.share.sharing ? 0 : 1
            iconName: "share"
            text: Terms.tr("Achievements/share")
            onClicked: view.presenter.ShareButton(screenShotFrame)
        }
    }
}
