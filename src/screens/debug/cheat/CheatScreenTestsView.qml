pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Debug
import Vantorel.Ui

// The screen tests: the week's board with made-up groups of each size and of the highest league, the real all-time
// and friends' boards, the week's results in turn, and the short counts in the log.
CheatSectionBox {
    id: box
    required property CheatScreenTests section

    title: "Screen tests"

    BodyText {
        Layout.fillWidth: true
        text: "Leaderboards: a made-up league group of"
        color: Theme.textSoft
    }
    Flow {
        Layout.fillWidth: true
        spacing: Theme.spaceSmall

        Repeater {
            model: box.section.playerCounts

            Chip {
                required property int modelData
                objectName: "testPlayers" + modelData
                text: modelData === 1 ? "1 player" : modelData + " players"
                onClicked: box.section.TestPlayers(modelData)
            }
        }
    }
    Flow {
        Layout.fillWidth: true
        spacing: Theme.spaceSmall

        Chip {
            objectName: "testEternalLeague"
            text: "Eternal league"
            onClicked: box.section.TestEternalLeague()
        }
        Chip {
            objectName: "testAllTime"
            text: "All-time board"
            onClicked: box.section.TestAllTimeTop100()
        }
        Chip {
            objectName: "testFriends"
            text: "Friends board"
            onClicked: box.section.TestFriends9Players()
        }
    }
    BodyText {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceSmall
        text: "Week results, one after another"
        color: Theme.textSoft
    }
    Flow {
        Layout.fillWidth: true
        spacing: Theme.spaceSmall

        Chip {
            objectName: "testNextWeekResult"
            text: "Next week result"
            onClicked: box.section.TestNextWeekResult()
        }
        Chip {
            objectName: "testNextEternalResult"
            text: "Next Eternal result"
            onClicked: box.section.TestNextEternalResult()
        }
    }
    SecondaryButton {
        objectName: "testLikesFormat"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceSmall
        text: "Log the short counts"
        onClicked: box.section.TestLikesFormat()
    }
}
