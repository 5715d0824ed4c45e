import QtQuick
import QtQuick.Layouts
import Vantorel.Achievements
import Vantorel.Currency
import Vantorel.Shared
import Vantorel.Ui

Item {
    id: view
    required property AchieveRewardPopup presenter
    readonly property bool sharing: presenter.share.sharing

    Scrim {}
    // Also before the buttons show: nothing behind it may go back meanwhile.
    BackAction { onTriggered: if (view.presenter.buttonsShown) view.presenter.OnClose() }

    BalanceField {
        id: diamonds
        objectName: "diamondsBar"
        x: parent.width - width - Theme.spaceLarge
        y: -height + view.presenter.barShown * (height + Theme.spaceLarge + 14)
        source: "image://content/Interface/diamond"
        text: view.presenter.animation.diamonds
    }
    Item {
        id: screenShotFrame
        objectName: "screenShotFrame"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spaceHuge
        height: card.height

        Card {
            id: card
            width: parent.width
            height: column.height + 2 * Theme.spaceWide
            radius: Theme.radiusLarge
            border.color: Theme.alpha(Theme.gold, 0.4)
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.surfaceRaised }
                GradientStop { position: 1; color: Theme.surface }
            }

            InputBlocker {}
            ColumnLayout {
                id: column
                x: Theme.spaceWide
                y: Theme.spaceWide
                width: parent.width - 2 * x
                spacing: Theme.space

                CaptionText {
                    Layout.fillWidth: true
                    text: Terms.upper(Terms.tr("Achievements/unlocked_heading"))
                    color: Theme.gold
                    font { pixelSize: Theme.smallSize; weight: Font.Bold }
                    horizontalAlignment: Text.AlignHCenter
                }
                Item {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 176
                    implicitHeight: 176

                    // A soft glow behind the badge.
                    Rectangle {
                        anchors.centerIn: parent
                        width: parent.width
                        height: width
                        radius: width / 2
                        color: Theme.alpha(Theme.gold, 0.12)
                    }
                    AchieveBadge {
                        anchors.centerIn: parent
                        size: 140
                        icon: view.presenter.icon
                        unlocked: true
                    }
                    // A heart of the hunt, at the edge of the glow.
                    HeartView {
                        anchors { right: parent.right; top: parent.top }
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
                Item {
                    Layout.fillWidth: true
                    implicitHeight: reward.height

                    Row {
                        id: reward
                        objectName: "rewardDiamondsGroup"
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.spaceSmall
                        opacity: view.presenter.claimed ? 0.5 : 1

                        Behavior on opacity {
                            NumberAnimation { duration: 1000 }
                        }

                        Sprite {
                            anchors.verticalCenter: parent.verticalCenter
                            size: 32
                            source: "image://content/Interface/diamond"
                        }
                        BodyText {
                            objectName: "rewardCountText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: view.presenter.rewardCountText
                            color: Theme.gold
                            font { pixelSize: Theme.titleSize; weight: Font.Bold }
                        }
                    }
                }
                CaptionText {
                    objectName: "claimedText"
                    Layout.fillWidth: true
                    opacity: view.presenter.claimed ? 1 : 0
                    text: Terms.tr("Achievements/claimed")
                    horizontalAlignment: Text.AlignHCenter
                }
                RowLayout {
                    objectName: "buttonsGroup"
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spaceSmall
                    spacing: Theme.space
                    enabled: view.presenter.buttonsShown
                    opacity: view.presenter.buttonsShown && !view.sharing ? 1 : 0

                    Behavior on opacity {
                        enabled: !view.sharing
                        NumberAnimation { duration: 1000 }
                    }

                    SecondaryButton {
                        objectName: "shareAchieveGift"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        iconName: "share"
                        text: Terms.tr("Achievements/share")
                        onClicked: view.presenter.ShareButton(screenShotFrame)
                    }
                    PrimaryButton {
                        objectName: "closeAchieveGift"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: Terms.tr("Achievements/collect")
                        onClicked: view.presenter.OnClose()
                    }
                }
            }
        }
    }
    CurrencyFlight {
        anchors.centerIn: screenShotFrame
        width: screenShotFrame.width / 2
        height: width
        animation: view.presenter.animation
        diamondsField: diamonds
    }
}
