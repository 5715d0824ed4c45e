import QtQuick
import QtQuick.Layouts
import Vantorel.Leagues
import Vantorel.Profile
import Vantorel.Ui

// The player's weekly league on the profile: the league's own row, with the place after its name and the week's
// progress under it, or below the leagues' level a locked card that tells when they open. Each, and the link beside
// the heading, opens the leaderboards.
ColumnLayout {
    id: block
    required property PlayerProfileUI presenter
    readonly property PlayerProfileLeagueView league: presenter.leagueView
    readonly property bool locked: presenter.leagueBlockLocked
    readonly property bool waiting: !locked && league.refreshing

    spacing: Theme.space

    RowLayout {
        Layout.fillWidth: true

        TitleText {
            Layout.fillWidth: true
            text: Terms.tr("Profile/league_title")
            font.pixelSize: Theme.headingSize
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        LabelButton {
            objectName: "openLeaderboards"
            text: Terms.tr("Leaderboards/title")
            textColor: Theme.lilac
            textSize: Theme.smallSize
            rightPadding: 0
            onClicked: block.presenter.ShowLeaderboards()
        }
    }
    Pressable {
        id: row
        objectName: "leagueView"
        Layout.fillWidth: true
        // Room for the outline that marks the player's league, which stands out of the row.
        Layout.margins: 4
        visible: !block.locked && block.league.rowShown
        pressedScale: 0.98
        onClicked: block.presenter.ShowLeaderboards()

        contentItem: LeagueRow {
            league: block.league.visualView

            BodyText {
                objectName: "leagueProgress"
                Layout.fillWidth: true
                text: block.league.progressText
                color: Theme.textSoft
                font { pixelSize: Theme.smallSize; weight: Font.DemiBold }
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
    }
    Pressable {
        id: placeholder
        objectName: block.locked ? "leagueBlockLocked" : "leagueIdle"
        Layout.fillWidth: true
        visible: block.locked || !block.league.rowShown
        implicitHeight: Math.max(76, implicitContentHeight + topPadding + bottomPadding)
        padding: Theme.space
        pressedScale: 0.98
        onClicked: block.presenter.ShowLeaderboards()

        background: Card {
            color: placeholder.down ? Theme.surfaceRaised : Theme.surface
        }
        contentItem: Item {
            implicitHeight: hint.implicitHeight

            // While the league is asked for, in the place where its row comes.
            Spinner {
                objectName: "leagueLoading"
                anchors.centerIn: parent
                visible: block.waiting
                size: Theme.iconSize
            }
            RowLayout {
                id: hint
                anchors.fill: parent
                visible: !block.waiting
                spacing: Theme.space

                Rectangle {
                    implicitWidth: 44
                    implicitHeight: 44
                    radius: 22
                    color: Theme.alpha(Theme.violet, 0.25)

                    Icon {
                        anchors.centerIn: parent
                        name: block.locked ? "lock_outline" : "military_tech"
                        size: 24
                        color: Theme.lilac
                    }
                }
                BodyText {
                    objectName: "leagueHint"
                    Layout.fillWidth: true
                    text: block.locked ? Terms.tr("Profile/league_locked", {LEVEL: block.presenter.leagueLevel})
                                       : Terms.tr("Profile/league_idle")
                    color: Theme.textSoft
                    font.pixelSize: Theme.smallSize
                }
                Icon {
                    name: "chevron_right"
                    color: Theme.textMuted
                }
            }
        }
    }
}
