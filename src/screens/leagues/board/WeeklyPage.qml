pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Account
import Vantorel.Leagues
import Vantorel.Ui

// The left page: the Global and Friends tabs, the league group's board under its league's head or the friends board,
// and in front of them the blocker that applies.
Item {
    id: page
    required property LeaderboardsPopup presenter
    readonly property WeeklyBoard weekly: presenter.weekly
    readonly property bool global: presenter.socialTab === LeaderboardsPopup.Global

    RowLayout {
        id: socialTabs
        objectName: "socialTabs"
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.margin; rightMargin: Theme.margin }
        spacing: Theme.spaceSmall

        LeaderboardTabButtonView {
            objectName: "globalTab"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: Terms.tr("Leaderboards/global_tab")
            selected: page.global
            onClicked: page.presenter.ShowGlobal()
        }
        LeaderboardTabButtonView {
            objectName: "friendsTab"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: Terms.tr("Leaderboards/friends_tab")
            selected: !page.global
            onClicked: page.presenter.ShowFriends()
        }
    }
    Item {
        id: viewports
        anchors { left: parent.left; right: parent.right; top: socialTabs.bottom; bottom: parent.bottom; topMargin: Theme.spaceSmall }
        clip: true

        ListView {
            id: globalList
            objectName: "globalViewport"
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
            visible: page.global
            // The league's head lies above the rows, and scrolls with them. It comes into sight whenever the board is
            // drawn, once the list has laid the rows out.
            topMargin: head.height + 2 * Theme.spaceSmall
            onTopMarginChanged: Qt.callLater(showTop)
            onModelChanged: Qt.callLater(showTop)

            // The head included, which the list's own way to the beginning leaves out.
            function showTop() {
                cancelFlick()
                contentY = originY - topMargin
            }
            bottomMargin: Theme.spaceWide
            spacing: Theme.spaceSmall
            boundsBehavior: Flickable.StopAtBounds
            model: page.presenter.weeklyRowsShown ? page.weekly.rows.rows : []

            delegate: ColumnLayout {
                id: entry
                required property LeaderboardPlayerView modelData

                width: globalList.width
                spacing: Theme.spaceSmall

                LeaderboardPlayerRow {
                    Layout.fillWidth: true
                    row: entry.modelData
                    nobodyMovesDown: page.weekly.header.nobodyMovesDown
                }
                ZoneLabel {
                    objectName: entry.modelData.zoneBelow === LeaderboardPlayerView.HeldZone ? "heldZoneText" : "relegationZoneText"
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spaceTiny
                    Layout.bottomMargin: Theme.spaceTiny
                    visible: entry.modelData.zoneBelow !== LeaderboardPlayerView.NoZone
                    text: entry.modelData.zoneBelow === LeaderboardPlayerView.HeldZone ? page.weekly.header.heldZoneText
                                                                                   : page.weekly.header.relegationZoneText
                    readonly property bool movesDown: entry.modelData.zoneBelow === LeaderboardPlayerView.RelegationZone
                                                      && !page.weekly.header.nobodyMovesDown
                    tint: movesDown ? Theme.danger : Theme.textMuted
                    iconName: movesDown ? "arrow_downward" : ""
                }
            }
            WheelScroll { list: globalList }

            Column {
                id: head
                parent: globalList.contentItem
                y: -height - Theme.spaceSmall
                width: globalList.width
                spacing: Theme.space

                LeagueHeaderView {
                    objectName: "leagueHeader"
                    width: parent.width
                    visible: page.weekly.header.shown
                    header: page.weekly.header
                }
                ZoneLabel {
                    objectName: "promotionZoneText"
                    width: parent.width
                    visible: page.weekly.header.shown && page.weekly.promotionLabelShown && globalList.count > 0
                    text: page.weekly.header.promotionZoneText
                    tint: Theme.success
                    iconName: "arrow_upward"
                }
            }
        }
        ListStatus {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter }
            visible: page.global && page.presenter.weeklyRowsShown && (loading || failed || empty)
            loading: page.weekly.refreshing && page.weekly.rows.rows.length === 0
            failed: page.weekly.rows.failed
            empty: page.weekly.rows.empty
            emptyText: Terms.tr("Leaderboards/weekly_empty")
            emptyIcon: "leaderboard"
        }

        ListView {
            id: friendsList
            objectName: "friendsViewport"
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
            visible: !page.global
            topMargin: Theme.spaceSmall
            bottomMargin: Theme.spaceWide
            spacing: Theme.spaceSmall
            boundsBehavior: Flickable.StopAtBounds
            model: page.presenter.signedIn ? page.presenter.friends.rows.rows : []

            delegate: LeaderboardPlayerRow {
                required property LeaderboardPlayerView modelData

                width: friendsList.width
                row: modelData
            }
            WheelScroll { list: friendsList }
        }
        ListStatus {
            anchors.centerIn: parent
            visible: !page.global && page.presenter.signedIn && (loading || failed)
            loading: page.presenter.friends.loading && page.presenter.friends.rows.rows.length === 0
            failed: page.presenter.friends.rows.failed
        }

        Connections {
            target: page.presenter
            function onWeeklyScrolledToTop() {
                globalList.showTop()
                friendsList.positionViewAtBeginning()
            }
        }

        LeaderboardBlockersView {
            anchors.fill: parent
            presenter: page.presenter
        }
    }
}
