import QtQuick
import QtQuick.Layouts
import Vantorel.Currency
import Vantorel.Leagues
import Vantorel.Shared
import Vantorel.Ui

Item {
    id: view
    required property WeekResultsPopup presenter
    readonly property var page: presenter.page
    readonly property bool rewards: page.panel === "rewards"

    Scrim {}
    BackAction { onTriggered: if (!view.presenter.closing) view.presenter.CloseResultByCloseButton() }

    SlidingDiamondsField {
        id: diamonds
        objectName: "diamondsBar"
        bar: view.presenter.diamondsBar
    }
    ConfettiShower {
        anchors.fill: parent
        active: view.presenter.visible && view.page.promoted
    }
    Card {
        id: card
        objectName: "weekResult"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spaceHuge
        height: column.height + 2 * Theme.spaceWide
        radius: Theme.radiusLarge
        border.color: Theme.alpha(view.page.leagueColor, 0.45)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(Theme.surfaceRaised, Theme.alpha(view.page.leagueColor, 0.1)) }
            GradientStop { position: 0.55; color: Theme.surface }
        }

        InputBlocker {}
        ColumnLayout {
            id: column
            x: Theme.spaceWide
            y: Theme.spaceWide
            width: parent.width - 2 * x
            spacing: Theme.space

            LeagueCrest {
                Layout.alignment: Qt.AlignHCenter
                page: view.page
            }
            TitleText {
                objectName: "weekResultTitle"
                Layout.fillWidth: true
                text: view.page.title
                horizontalAlignment: Text.AlignHCenter
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.space

                ResultFigure {
                    objectName: "weekResultRank"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    caption: Terms.tr("WeekResults/place")
                    figure: view.page.rankText
                }
                ResultFigure {
                    objectName: "weekResultXp"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    caption: Terms.tr("WeekResults/weekly_xp")
                    figure: view.page.weekXpText
                }
            }
            BodyText {
                objectName: "weekResultSummary"
                Layout.fillWidth: true
                text: view.page.summary
                color: Theme.textSoft
                lineHeight: 1.15
                horizontalAlignment: Text.AlignHCenter
            }
            // The rewards panel: a new league is greeted, then what the place pays.
            BodyText {
                objectName: "welcomeBlock"
                Layout.fillWidth: true
                visible: view.rewards && view.page.welcomeShown
                text: view.page.welcomeText
                color: view.page.leagueColor
                font { family: Theme.serif; italic: true; pixelSize: Theme.readingSize }
                horizontalAlignment: Text.AlignHCenter
            }
            PlacementRewards {
                id: placementRewards
                Layout.fillWidth: true
                visible: view.rewards
                page: view.page
                portrait: view.presenter.framePortrait
                animation: view.presenter.diamondsBar.animation
                diamondsField: diamonds
            }
            // The held panel: how near the promotion places were.
            ColumnLayout {
                objectName: "closeToPromotionBlock"
                Layout.fillWidth: true
                visible: view.page.panel === "held" && view.page.closeToPromotionShown
                spacing: Theme.spaceSmall

                CaptionText {
                    objectName: "closeToPromotionText"
                    Layout.fillWidth: true
                    text: view.page.closeToPromotionText
                    color: Theme.textSoft
                    font.pixelSize: Theme.smallSize
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                }
                ProgressBar {
                    objectName: "closeToPromotionProgress"
                    Layout.fillWidth: true
                    value: view.page.closeToPromotionProgress
                }
            }
            // The relegated panel: the way back up.
            BodyText {
                objectName: "returnText"
                Layout.fillWidth: true
                visible: view.page.panel === "relegated"
                text: view.page.returnText
                color: Theme.rose
                font { family: Theme.serif; italic: true }
                lineHeight: 1.15
                horizontalAlignment: Text.AlignHCenter
            }
            PrimaryButton {
                objectName: "weekResultAction"
                Layout.fillWidth: true
                Layout.topMargin: Theme.spaceSmall
                enabled: !view.presenter.closing
                text: view.rewards ? Terms.tr("Auto/claim") : Terms.tr("Auto/continue")
                onClicked: view.presenter.CloseResultByActionButton()
            }
        }
        IconButton {
            objectName: "closeWeekResult"
            anchors { top: parent.top; right: parent.right; margins: Theme.spaceSmall }
            enabled: !view.presenter.closing
            floating: false
            iconName: "close"
            iconColor: Theme.textMuted
            onClicked: view.presenter.CloseResultByCloseButton()
        }
    }
}
