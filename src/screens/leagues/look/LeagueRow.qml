import QtQuick
import QtQuick.Layouts
import Vantorel.Leagues
import Vantorel.Ui

// A league in its own look: the icon, the name in the league's colour, the mark of the player's league and, once the
// row has them, the diamonds of the first place and of the places after it up to the promotion line. What a screen
// places inside goes under the name, such as the player's progress.
Item {
    id: row
    required property LeaderboardInfoLeagueView league
    default property alias details: details.data

    visible: league.shown
    implicitHeight: Math.max(layout.implicitHeight + 2 * Theme.space, 76)

    // The surface under the league's own look, for a league that has none.
    Card {
        anchors.fill: parent
    }
    Rectangle {
        objectName: "leagueBlock"
        anchors.fill: parent
        radius: Theme.radius
        border.color: row.league.outlineColor
        border.width: 1.5
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: row.league.gradientStart }
            GradientStop { position: 1; color: row.league.gradientEnd }
        }
    }
    Rectangle {
        objectName: "activeOutline"
        anchors { fill: parent; margins: -4 }
        visible: row.league.current
        radius: Theme.radius + 4
        color: "transparent"
        border.color: Theme.gold
        border.width: 2
    }
    RowLayout {
        id: layout
        anchors { fill: parent; leftMargin: Theme.space; rightMargin: Theme.spaceLarge }
        spacing: Theme.space

        Sprite {
            objectName: "leagueIcon"
            size: 52
            visible: row.league.icon !== ""
            source: visible ? "image://content/" + row.league.icon : ""
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: Theme.spaceTiny

            TitleText {
                objectName: "leagueTitle"
                Layout.fillWidth: true
                text: row.league.titleText
                color: row.league.titleColor
                font.pixelSize: Theme.headingSize
                // Some names run long beside the rewards.
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Rectangle {
                objectName: "youAreHere"
                visible: row.league.current
                implicitWidth: here.implicitWidth + 2 * Theme.spaceSmall
                implicitHeight: here.implicitHeight + Theme.spaceTiny
                radius: height / 2
                color: Theme.gold

                CaptionText {
                    id: here
                    anchors.centerIn: parent
                    text: Terms.tr("Leaderboards/you_are_here")
                    color: Theme.textOnAccent
                    font.weight: Font.DemiBold
                }
            }
            ColumnLayout {
                id: details
                Layout.fillWidth: true
                visible: children.length > 0
                spacing: Theme.spaceTiny
            }
        }
        GridLayout {
            Layout.alignment: Qt.AlignVCenter
            visible: row.league.rankOneRewardText !== ""
            columns: 2
            columnSpacing: Theme.spaceTiny
            rowSpacing: Theme.spaceTiny

            BodyText {
                objectName: "rankOneReward"
                Layout.alignment: Qt.AlignRight
                text: row.league.rankOneRewardText
                font.pixelSize: Theme.smallSize
                font.weight: Font.DemiBold
                wrapMode: Text.NoWrap
            }
            Sprite {
                size: 16
                source: "image://content/Interface/diamond"
            }
            BodyText {
                objectName: "topReward"
                Layout.alignment: Qt.AlignRight
                text: Terms.tr("Leaderboards/top_places_label") + " " + row.league.topRewardText
                color: Theme.textSoft
                font.pixelSize: Theme.smallSize
                wrapMode: Text.NoWrap
            }
            Sprite {
                size: 16
                source: "image://content/Interface/diamond"
            }
        }
    }
}
