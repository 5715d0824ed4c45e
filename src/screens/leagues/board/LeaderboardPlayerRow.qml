import QtQuick
import QtQuick.Layouts
import Vantorel.Leagues
import Vantorel.Shared
import Vantorel.Ui

// A player on a board: the place, the avatar in its frame, the name with the level and, on the ranked boards, the
// league, and the experience. Its look follows the row's place: the first place and the zones of the week, the
// player's own row, and the first three of the ranked boards. A tap opens the player's profile.
Pressable {
    id: item
    required property LeaderboardPlayerView row
    // A relegation place of the lowest league, from which nobody moves down, looks held.
    property bool nobodyMovesDown: false

    readonly property bool own: row.look === LeaderboardPlayerView.Current || row.look === LeaderboardPlayerView.Footer
    readonly property color accent: {
        switch (row.look) {
        case LeaderboardPlayerView.First: return Theme.gold
        case LeaderboardPlayerView.Promotion: return Theme.success
        case LeaderboardPlayerView.Relegation: return nobodyMovesDown ? Theme.violet : Theme.danger
        case LeaderboardPlayerView.Current:
        case LeaderboardPlayerView.Footer: return Theme.lilac
        case LeaderboardPlayerView.Top: return Theme.gold
        default: return Theme.violet
        }
    }

    visible: row.shown
    height: row.shown ? implicitHeight : 0
    implicitHeight: 68
    leftPadding: Theme.spaceSmall
    rightPadding: Theme.space
    pressedScale: 0.98
    onClicked: row.OpenPublicProfile()

    background: Rectangle {
        radius: Theme.radius
        color: item.down ? Theme.surfaceRaised : item.own ? Theme.alpha(item.accent, 0.16) : Theme.surface
        border.width: item.own ? 1.5 : 1
        border.color: item.own ? Theme.alpha(item.accent, 0.7)
                               : item.row.outlineAlpha > 0 ? Theme.alpha(Theme.gold, 0.6 * item.row.outlineAlpha)
                                                           : Theme.wash

        // The zone's colour along the left edge.
        Rectangle {
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.spaceSmall }
            visible: item.row.look === LeaderboardPlayerView.First || item.row.look === LeaderboardPlayerView.Promotion
                     || item.row.look === LeaderboardPlayerView.Relegation
            width: 3
            radius: 1.5
            color: Theme.alpha(item.accent, 0.8)
        }
    }
    contentItem: RowLayout {
        spacing: Theme.spaceSmall

        Rectangle {
            objectName: "rankText"
            Layout.preferredWidth: Math.max(36, rank.implicitWidth + Theme.spaceSmall)
            Layout.preferredHeight: 30
            radius: height / 2
            color: item.row.rank <= 3 && item.row.look !== LeaderboardPlayerView.Footer
                   ? Theme.alpha(Theme.gold, 0.1 + 0.2 * (4 - item.row.rank) / 3) : "transparent"

            BodyText {
                id: rank
                anchors.centerIn: parent
                text: item.row.rankText
                color: item.row.rank <= 3 ? Theme.gold : Theme.textSoft
                font { pixelSize: Theme.smallSize; weight: Font.DemiBold }
                wrapMode: Text.NoWrap
            }
        }
        PortraitView {
            portrait: item.row.portrait
            size: 48
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1

            PlayerText {
                objectName: "nameText"
                Layout.fillWidth: true
                playerText: item.row.name
                font.weight: Font.DemiBold
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceTiny

                CaptionText {
                    objectName: "levelText"
                    text: item.row.levelText
                    color: Theme.textMuted
                }
                Sprite {
                    objectName: "leagueIcon"
                    visible: item.row.leagueShown && item.row.leagueIcon !== ""
                    size: 16
                    source: visible ? "image://content/" + item.row.leagueIcon : ""
                }
                CaptionText {
                    objectName: "leagueText"
                    Layout.fillWidth: true
                    visible: item.row.leagueShown
                    text: item.row.leagueText
                    color: item.row.leagueColor
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Item { Layout.fillWidth: true; visible: !item.row.leagueShown }
            }
        }
        BodyText {
            objectName: item.own ? "ownXpText" : "xpText"
            text: item.row.xpText + " XP"
            color: item.own ? Theme.text : Theme.textSoft
            font { pixelSize: Theme.smallSize; weight: Font.DemiBold }
            wrapMode: Text.NoWrap
        }
    }
}
