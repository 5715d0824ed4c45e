pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Leagues
import Vantorel.Ui

// The rules of the leagues on a tall card over the dimmed leaderboards: how the week goes, the ladder from the top,
// and what earns league experience. The card scrolls where the screen is short.
Item {
    id: view
    required property LeaderboardsInfoPopup presenter

    Scrim { onTapped: view.presenter.Close() }
    BackAction { onTriggered: view.presenter.Close() }
    Card {
        objectName: "leaderboardsInfo"
        anchors { fill: parent; leftMargin: Theme.space; rightMargin: Theme.space; topMargin: Theme.spaceHuge + Theme.space; bottomMargin: Theme.spaceHuge }
        radius: Theme.radiusLarge
        border.color: Theme.hairline
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.surfaceRaised }
            GradientStop { position: 1; color: Theme.surface }
        }

        InputBlocker {}
        RowLayout {
            id: header
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.spaceWide; rightMargin: Theme.spaceSmall; topMargin: Theme.spaceSmall }
            height: 60
            spacing: Theme.spaceSmall

            Icon {
                name: "emoji_events"
                color: Theme.gold
            }
            TitleText {
                objectName: "infoTitle"
                Layout.fillWidth: true
                text: Terms.tr("Leaderboards/info_title")
                font.pixelSize: Theme.headingSize
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            IconButton {
                objectName: "closeLeaderboardsInfo"
                floating: false
                iconName: "close"
                iconColor: Theme.textMuted
                onClicked: view.presenter.Close()
            }
        }
        Flickable {
            id: scroll
            objectName: "leaderboardsInfoScroll"
            anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; bottomMargin: Theme.radiusLarge / 2 }
            contentHeight: column.height + Theme.spaceWide
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: column
                x: Theme.spaceWide
                width: scroll.width - 2 * x
                spacing: Theme.space

                BodyText {
                    objectName: "infoText"
                    Layout.fillWidth: true
                    text: Terms.tr("Leaderboards/info_text", {COUNT: view.presenter.promotionCount})
                    color: Theme.textSoft
                    font.pixelSize: Theme.smallSize
                    lineHeight: 1.15
                }
                CaptionText {
                    Layout.topMargin: Theme.spaceSmall
                    text: Terms.upper(Terms.tr("Leaderboards/info_leagues"))
                    font { letterSpacing: 1; weight: Font.DemiBold }
                }
                Repeater {
                    model: view.presenter.leagueViews

                    LeagueRow {
                        required property LeaderboardInfoLeagueView modelData

                        objectName: "league_" + modelData.leagueId
                        Layout.fillWidth: true
                        league: modelData
                    }
                }
                CaptionText {
                    Layout.topMargin: Theme.spaceLarge
                    text: Terms.upper(Terms.tr("Leaderboards/info_xp"))
                    font { letterSpacing: 1; weight: Font.DemiBold }
                }
                Repeater {
                    model: view.presenter.xpRuleViews

                    XpRuleRow {
                        required property LeaderboardInfoXpRuleView modelData

                        Layout.fillWidth: true
                        rule: modelData
                    }
                }
            }
        }
    }
}
