import QtQuick
import QtQuick.Layouts
import Vantorel.Comments
import Vantorel.Currency
import Vantorel.Ui
import Vantorel.Episode
import Vantorel.Shared

Rectangle {
    id: view
    required property EpisodeScreenUI presenter
    readonly property var details: presenter.details
    // How far the cover and the controls still are from their places, from 1 to 0.
    property real coverAway
    property real controlsAway

    color: Theme.ground

    Connections {
        target: view.presenter

        function onEntered(skipCoverTween: bool) {
            controlsEntry.restart()
            if (!skipCoverTween)
                coverEntry.restart()
        }
    }
    NumberAnimation on coverAway { id: coverEntry; from: 1; to: 0; duration: Theme.slow; easing.type: Easing.InOutSine }
    NumberAnimation on controlsAway { id: controlsEntry; from: 1; to: 0; duration: 400; easing.type: Easing.InOutSine }

    Picture {
        // Raised, so that the middle of the art stays clear of the texts.
        y: -0.1 * height - Theme.spaceWide * view.coverAway
        width: parent.width
        height: parent.height
        source: view.presenter.cover
        placeholder: Theme.ground
    }
    // In the dark of the cover, on the left under the promo buttons. The right edge belongs to the story's actions,
    // which grow upward as they are added and reach this height in a 9:16 window.
    HeartView {
        x: Theme.spaceWide
        y: Math.max(0.36 * parent.height, promos.y + promos.height + Theme.spaceWide) - Theme.spaceWide * view.coverAway
        hearts: view.presenter.hearts
        heartId: 6
        shown: view.presenter.showsHeart
        size: 24
    }
    Spinner {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: parent.height / 3 }
        visible: view.presenter.coverLoading
    }
    Shade {
        width: parent.width
        height: 140
        fromTop: true
        opacity: 0.7 * (1 - view.controlsAway)
    }
    Shade {
        // The two overlap, or the art would show through the seam.
        anchors { bottom: floor.top; bottomMargin: -2 }
        width: parent.width
        height: 300
    }
    Rectangle {
        id: floor
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(0.15 * parent.height, lower.height - 110)
        color: Theme.ground
    }

    Item {
        id: top
        x: Theme.spaceLarge
        y: Theme.spaceLarge - 80 * view.controlsAway
        width: parent.width - 2 * x
        height: Theme.touchTarget

        IconButton {
            id: back
            objectName: "closeEpisode"
            iconName: "arrow_back"
            onClicked: view.presenter.OnClickClose()

            BackAction { onTriggered: back.clicked() }
        }
        Row {
            anchors.right: parent.right
            spacing: Theme.spaceSmall

            IconButton {
                objectName: "showLanguages"
                iconName: "translate"
                onClicked: view.presenter.ShowLanguagePopup()
            }
            IconButton {
                objectName: "showDisclaimer"
                visible: view.details.hasDisclaimer
                iconName: "info_outline"
                iconColor: Theme.gold
                onClicked: view.presenter.ShowDisclaimerPopup()
            }
        }
    }
    Column {
        id: promos
        x: Theme.spaceLarge - 120 * view.controlsAway
        y: 2 * Theme.spaceLarge + top.height
        spacing: Theme.spaceSmall

        PromoButton {
            objectName: "showStats"
            visible: view.details.hasStats
            iconName: "equalizer"
            text: Terms.tr("Episode/stats")
            onClicked: view.presenter.ShowStatsPopup()
        }
        PromoButton {
            objectName: "showInsights"
            visible: view.details.hasInsights
            iconName: "brightness_3"
            text: Terms.tr("Episode/insights")
            onClicked: view.presenter.OnClickInsightsButton()
        }
        PromoButton {
            objectName: "showAlternativeStory"
            visible: view.details.hasAlternativeStory
            iconName: "call_split"
            text: Terms.tr("Episode/other_side")
            onClicked: view.presenter.OnClickAlternativeStoryButton()
        }
    }
    DisclaimerCard {
        anchors { top: top.bottom; topMargin: Theme.spaceLarge; right: top.right }
        width: top.width - 76
        open: view.presenter.disclaimerOpen
        onDismissed: view.presenter.ShowDisclaimerPopup()
    }

    Column {
        id: lower
        anchors { bottom: parent.bottom; bottomMargin: Theme.spaceWide - 60 * view.controlsAway }
        width: parent.width
        spacing: Theme.space
        opacity: 1 - view.controlsAway

        EpisodeInfo {
            width: parent.width
            presenter: view.presenter
        }
        EpisodeControls {
            x: Theme.margin
            width: parent.width - 2 * x
            presenter: view.presenter
        }
    }

    // What a reader does with the story itself, at the right edge above its titles: the like first.
    Column {
        id: storyActions
        objectName: "storyActions"
        anchors { right: parent.right; rightMargin: Theme.spaceLarge; bottom: lower.top; bottomMargin: Theme.space }
        spacing: Theme.space
        opacity: 1 - view.controlsAway

        LikesView {
            anchors.right: parent.right
            likes: view.presenter.likesUI
        }
        CommentsAction {
            anchors.right: parent.right
            count: view.presenter.comments.count
            onClicked: view.presenter.comments.Open()
        }
    }

    CommentsSection { presenter: view.presenter.comments }

    // A claimed bonus counts up here, on a bar that slides down from the top and back.
    Row {
        id: currencyBar
        objectName: "episodeCurrencyBar"
        readonly property var bar: view.presenter.currencyBar

        anchors.horizontalCenter: parent.horizontalCenter
        y: -height + bar.shift * (height + Theme.spaceWide)
        visible: bar.shift > 0
        spacing: Theme.spaceSmall

        BalanceField {
            id: diamonds
            objectName: "episodeDiamonds"
            source: "image://content/Interface/diamond"
            text: currencyBar.bar.animation.diamonds
        }
        BalanceField {
            source: "image://content/Interface/key"
            text: currencyBar.bar.animation.keys
        }
    }
    CurrencyFlight {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 }
        width: 200
        height: 140
        animation: view.presenter.currencyBar.animation
        diamondsField: diamonds
    }
    Popup {
        open: view.presenter.insightsNoticeOpen
        iconName: "brightness_3"
        title: Terms.tr("Episode/insights_notice_title")
        message: Terms.tr("Episode/insights_notice")
        closable: true
        onDismissed: view.presenter.CloseNotices()

        PrimaryButton {
            objectName: "restartForInsights"
            Layout.fillWidth: true
            text: Terms.tr("Episode/restart_story")
            onClicked: view.presenter.RestartNovel()
        }
    }
    Popup {
        open: view.presenter.unavailableNoticeOpen
        iconName: "lock_outline"
        title: Terms.tr("Episode/locked_title")
        message: view.details.goalText
        closable: true
        onDismissed: view.presenter.CloseNotices()

        PrimaryButton {
            objectName: "toMainStory"
            Layout.fillWidth: true
            text: Terms.tr("Episode/to_main_story")
            onClicked: view.presenter.ContinueWithMainStory()
        }
    }
}
