pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Events
import Vantorel.Rewards
import Vantorel.Shared
import Vantorel.Ui

// The events: the adverts that pay, the wheel, the heart hunt, the banners of live events and the social links.
Flickable {
    id: list
    required property EventsTab tab
    required property RewardMenuPopup menu

    objectName: "eventsScroll"
    visible: tab.shown
    contentHeight: column.height + Theme.spaceWide
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: column
        width: list.width
        spacing: Theme.space

        TitleText {
            width: parent.width
            text: Terms.tr("Rewards/watch_and_earn")
            font.pixelSize: Theme.headingSize
        }
        AdItem {
            width: parent.width
            item: list.tab.diamondAD
            notified: list.tab.notifAdDiamonds
        }
        AdItem {
            width: parent.width
            item: list.tab.keyAD
            notified: list.tab.notifAdKeys
        }
        EventEntry {
            objectName: "fortuneWheelEntry"
            width: parent.width
            iconName: "casino"
            text: Terms.tr("Rewards/fortune_wheel")
            notified: list.tab.notifFortuneWheel
            onClicked: list.tab.GoToFortuneWheel()
        }
        EventEntry {
            objectName: "heartHuntEntry"
            width: parent.width
            visible: list.tab.heartHuntElements
            iconName: "favorite"
            text: Terms.tr("Rewards/heart_hunt")
            onClicked: list.tab.GoToHeartHuntPopup()
        }
        EventEntry {
            objectName: "referralEntry"
            width: parent.width
            iconName: "group_add"
            text: Terms.tr("Rewards/referral_program")
            caption: Terms.tr("Rewards/referral_hint")
            onClicked: list.tab.GoToReferralProgram()
        }
        // The banners of the live events that show in this menu.
        Column {
            objectName: "eventBanners"
            width: parent.width
            visible: list.menu.eventBanners
            spacing: Theme.space

            Repeater {
                model: list.menu.eventBannerViews

                EventBanner {
                    required property EventBannerView modelData

                    width: column.width
                    presenter: modelData
                }
            }
        }
        EventEntry {
            objectName: "weeklyCompetitionEntry"
            width: parent.width
            iconName: "emoji_events"
            text: Terms.tr("Rewards/weekly_competition")
            caption: Terms.tr("Rewards/weekly_competition_hint")
            onClicked: list.menu.OpenWeeklyCompetition()
        }
        Column {
            width: parent.width
            visible: list.tab.anySocialReward
            topPadding: Theme.space
            spacing: Theme.spaceSmall

            TitleText {
                width: parent.width
                text: Terms.tr("Rewards/follow_us")
                font.pixelSize: Theme.headingSize
            }
            CaptionText {
                width: parent.width
                bottomPadding: Theme.spaceTiny
                text: Terms.tr("Rewards/follow_hint")
                wrapMode: Text.WordWrap
                color: Theme.textSoft
                font.pixelSize: Theme.smallSize
            }
            Repeater {
                model: list.tab.socialRewardViews

                SocialRewardButton {
                    required property SocialRewardView modelData

                    width: column.width
                    link: modelData
                    amount: list.tab.socialRewardAmount
                    onClicked: list.tab.OnClickSocial(modelData)
                }
            }
        }
        // Where the Reddit link led: a heart of the hunt at the foot of the list.
        HeartView {
            anchors.right: parent.right
            anchors.rightMargin: Theme.space
            hearts: list.menu.hearts
            heartId: list.menu.heartId
            shown: list.menu.heartView
            size: 26
        }
    }
    WheelScroll { list: list }
}
