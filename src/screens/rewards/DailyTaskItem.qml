import QtQuick
import QtQuick.Layouts
import Vantorel.Currency
import Vantorel.Rewards
import Vantorel.Ui

// A daily task's row: its goal, the progress towards it and its reward, claimed with the button once reached.
Rectangle {
    id: row
    required property DailyTaskItemUI task
    // The rows of one list are told apart by their place in it.
    property string name

    objectName: name
    implicitHeight: task.completed ? 72 : 88
    radius: Theme.radius
    color: task.claimShown ? Theme.alpha(Theme.gold, 0.1) : Theme.surface
    border.color: task.claimShown ? Theme.alpha(Theme.gold, 0.5) : Theme.wash

    Behavior on implicitHeight {
        NumberAnimation { duration: Theme.normal; easing.type: Easing.OutQuad }
    }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.spaceLarge; rightMargin: Theme.space }
        spacing: Theme.space

        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: width / 2
            color: Theme.alpha(row.task.completed ? Theme.success : Theme.violet, 0.16)

            Icon {
                anchors.centerIn: parent
                name: row.task.completed ? "check" : row.task.progressText === "" ? "wb_sunny" : "flag"
                size: 22
                color: row.task.completed ? Theme.success : Theme.violet
            }
        }
        Column {
            Layout.fillWidth: true
            spacing: Theme.spaceSmall

            BodyText {
                width: parent.width
                text: Terms.tr(row.task.titleTerm, {VALUE: row.task.need})
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.weight: Font.Medium
            }
            RowLayout {
                width: parent.width
                visible: !row.task.completed
                spacing: Theme.spaceSmall

                ProgressBar {
                    Layout.fillWidth: true
                    value: row.task.slider
                }
                CaptionText {
                    objectName: row.name + "Progress"
                    visible: row.task.progressText !== ""
                    text: row.task.progressText
                }
            }
        }
        AmountTag {
            objectName: row.name + "Reward"
            visible: !row.task.completed || row.task.claimShown
            icon: row.task.rewardIcon
            amount: row.task.rewardAmountText
            iconSize: 18
        }
        CaptionText {
            objectName: row.name + "Claimed"
            visible: row.task.completed && !row.task.claimShown
            text: Terms.tr("Rewards/claimed")
            color: Theme.success
            font.pixelSize: Theme.smallSize
            font.weight: Font.DemiBold
        }
        PrimaryButton {
            objectName: row.name + "Claim"
            visible: row.task.claimShown
            horizontalPadding: Theme.spaceLarge
            premium: true
            text: Terms.tr("Rewards/claim")
            onClicked: row.task.OnClickClaimButton()
        }
    }
}
