import QtQuick
import Vantorel.Ads
import Vantorel.Ui

// A reward item of the reward menu: what a short video earns, and its button, or the time until it may be watched again.
//
//     RewardItem { presenter: tab.diamondAD; width: parent.width }
Card {
    id: item
    required property RewardItemView presenter
    readonly property AdOnClick button: presenter.adButton
    readonly property bool locked: button.timerShown

    objectName: "adItem" + presenter.currency
    implicitWidth: 392
    implicitHeight: 88
    radius: Theme.radiusLarge
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.surfaceRaised }
        GradientStop { position: 1; color: Theme.surface }
    }

    // The currency in a soft glow, with its amount.
    Item {
        id: badge
        x: Theme.spaceLarge
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 56

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.alpha(item.presenter.currency === "Keys" ? Theme.gold : Theme.lilac, 0.16)
            border.color: Theme.alpha(item.presenter.currency === "Keys" ? Theme.gold : Theme.lilac, 0.35)
        }
        Sprite {
            anchors.centerIn: parent
            source: item.presenter.icon
            size: 34
            opacity: item.locked ? 0.55 : 1
        }
    }

    Column {
        anchors.left: badge.right
        anchors.leftMargin: Theme.space
        anchors.right: action.left
        anchors.rightMargin: Theme.space
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        BodyText {
            width: parent.width
            text: Terms.tr(item.presenter.titleTerm, {COUNT: item.presenter.amount})
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        CaptionText {
            width: parent.width
            text: Terms.tr(item.locked ? "Ads/next_video" : "Ads/watch_video")
            elide: Text.ElideRight
            maximumLineCount: 2
        }
    }

    Item {
        id: action
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceLarge
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(104, watch.implicitWidth)
        height: Theme.touchTarget

        PrimaryButton {
            id: watch
            objectName: "watchAd" + item.presenter.currency
            anchors.fill: parent
            visible: !item.locked
            horizontalPadding: Theme.space
            iconName: "smart_display"
            textSize: Theme.smallSize
            text: Terms.tr("Ads/watch")
            onClicked: item.button.ShowAd()
        }
        // The time until the next 00:00, in hours and minutes.
        Rectangle {
            anchors.fill: parent
            visible: item.locked
            radius: height / 2
            color: Theme.ground
            border.color: Theme.hairline

            Row {
                anchors.centerIn: parent
                spacing: Theme.spaceTiny

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "schedule"
                    color: Theme.textMuted
                    size: 18
                }
                BodyText {
                    objectName: "adTimer" + item.presenter.currency
                    anchors.verticalCenter: parent.verticalCenter
                    text: item.button.timerText
                    font.pixelSize: Theme.bodySize
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
