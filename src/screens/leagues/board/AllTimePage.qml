pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Leagues
import Vantorel.Ui

// The right page: the first hundred of all time, the player's own row pinned under them while they are not among
// them, and a button back to the top once the list is scrolled down.
Item {
    id: page
    required property AllTimeBoard board
    // How long the button back to the top takes to fade, and the list to glide there.
    readonly property int scrollUpFadeDuration: 200

    ListView {
        id: list
        objectName: "allTimeScrollRect"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: footer.top; leftMargin: Theme.margin; rightMargin: Theme.margin }
        topMargin: Theme.spaceSmall
        // The last row comes to rest above the button back to the top.
        bottomMargin: scrollUp.height + 2 * Theme.spaceLarge
        spacing: Theme.spaceSmall
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: page.board.rows.rows
        // 1 at the top, 0 at the foot.
        readonly property real position: {
            const room = contentHeight + topMargin + bottomMargin - height
            return room > 0 ? 1 - Math.min(Math.max((contentY - originY + topMargin) / room, 0), 1) : 1
        }
        onPositionChanged: page.board.Scrolled(position)

        delegate: LeaderboardPlayerRow {
            required property LeaderboardPlayerView modelData

            width: list.width
            row: modelData
        }
        WheelScroll { list: list }

        NumberAnimation {
            id: glide
            target: list
            property: "contentY"
            duration: page.scrollUpFadeDuration
            easing.type: Easing.OutCubic
        }
    }
    ListStatus {
        anchors.centerIn: list
        loading: page.board.loading && page.board.rows.rows.length === 0
        failed: page.board.rows.failed
        empty: page.board.rows.empty
        emptyText: Terms.tr("Leaderboards/all_time_empty")
        emptyIcon: "leaderboard"
    }
    Item {
        id: footer
        objectName: "allTimeFooter"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: page.board.pinned ? pinnedRow.implicitHeight + Theme.space + Theme.spaceLarge : 0

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            visible: page.board.pinned
            height: 1
            color: Theme.hairline
        }
        LeaderboardPlayerRow {
            id: pinnedRow
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Theme.space; leftMargin: Theme.margin; rightMargin: Theme.margin }
            row: page.board.footerRow
            visible: page.board.pinned
        }
    }
    IconButton {
        id: scrollUp
        objectName: "allTimeScrollUpButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: footer.top; bottomMargin: Theme.spaceLarge }
        iconName: "arrow_upward"
        opacity: page.board.scrollUpShown ? 1 : 0
        visible: opacity > 0
        enabled: page.board.scrollUpShown
        onClicked: page.board.ScrollAllTimeToTop()

        Behavior on opacity {
            NumberAnimation { duration: page.scrollUpFadeDuration; easing.type: Easing.OutCubic }
        }
    }
    Connections {
        target: page.board
        function onScrollToRow(index: int) {
            Qt.callLater(() => list.positionViewAtIndex(index, ListView.Center))
        }
        function onScrollToTop(glideThere: bool) {
            glide.stop()
            if (!glideThere) {
                list.positionViewAtBeginning()
                return
            }
            list.cancelFlick()
            glide.to = list.originY - list.topMargin
            glide.start()
        }
    }
}
