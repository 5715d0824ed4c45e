import QtQuick
import QtQuick.Layouts
import Vantorel.Leagues
import Vantorel.Ui

// The head of the weekly board: the league in its own look with how its week moves players and the time left, then
// what the first places earn.
ColumnLayout {
    id: head
    required property LeagueHeader header

    spacing: Theme.spaceSmall

    LeagueRow {
        Layout.fillWidth: true
        league: head.header.league

        CaptionText {
            objectName: "leagueRulesText"
            Layout.fillWidth: true
            text: head.header.rulesText
            color: Theme.text
            wrapMode: Text.WordWrap
        }
        RowLayout {
            spacing: Theme.spaceTiny

            Icon { name: "schedule"; size: 16; color: Theme.text }
            CaptionText {
                objectName: "resetTimerText"
                text: head.header.resetTimerText
                color: Theme.text
                font.weight: Font.DemiBold
            }
        }
    }
    Card {
        Layout.fillWidth: true
        implicitHeight: rewards.implicitHeight + 2 * Theme.space

        ColumnLayout {
            id: rewards
            anchors { fill: parent; margins: Theme.space }
            spacing: Theme.spaceTiny

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceSmall

                Icon { name: "trending_up"; size: 18; color: Theme.success }
                CaptionText {
                    objectName: "promotionBonusText"
                    Layout.fillWidth: true
                    text: head.header.promotionRewardText
                    color: Theme.textSoft
                    wrapMode: Text.WordWrap
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceSmall

                Icon { name: "emoji_events"; size: 18; color: Theme.gold }
                CaptionText {
                    objectName: "firstPlaceBonusText"
                    text: head.header.firstPlaceRewardText
                    color: Theme.textSoft
                }
                Sprite { size: 14; source: "image://content/Interface/diamond" }
                Item { Layout.fillWidth: true }
                CaptionText {
                    objectName: "topPlaceBonusText"
                    text: head.header.topPlacesRewardText
                    color: Theme.textSoft
                }
                Sprite { size: 14; source: "image://content/Interface/diamond" }
            }
        }
    }
}
