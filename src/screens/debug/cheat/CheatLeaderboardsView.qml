import QtQuick
import QtQuick.Layouts
import Vantorel.Debug
import Vantorel.Ui

// The league commands, which the backend runs under its debug rules only.
CheatSectionBox {
    id: box
    required property CheatLeaderboards section

    title: "Leaderboard commands"

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: Theme.spaceSmall
        rowSpacing: Theme.spaceSmall

        CheatButton {
            objectName: "leaderboardAddXp"
            Layout.fillWidth: true
            text: "Add XP"
            onClicked: box.section.AddLeaderboardXp()
        }
        CheatButton {
            objectName: "leaderboardFinishPeriod"
            Layout.fillWidth: true
            text: "Finish week"
            onClicked: box.section.FinishLeaderboardPeriod()
        }
        CheatButton {
            objectName: "leaderboardPromote"
            Layout.fillWidth: true
            text: "Promote"
            onClicked: box.section.PromoteLeaderboardLeague()
        }
        CheatButton {
            objectName: "leaderboardDemote"
            Layout.fillWidth: true
            text: "Demote"
            onClicked: box.section.DemoteLeaderboardLeague()
        }
        CheatButton {
            objectName: "leaderboardOptOut"
            Layout.fillWidth: true
            Layout.columnSpan: 2
            text: box.section.optedOut ? "Join the leagues" : "Leave the leagues"
            onClicked: box.section.ToggleLeaderboardOptOut()
        }
    }
    CaptionText {
        objectName: "leaderboardStatus"
        Layout.fillWidth: true
        visible: text !== ""
        text: box.section.status
        wrapMode: Text.Wrap
    }
}
