pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Profile
import Vantorel.Ui

// One page of the followers screen: its rows, or what stands in their place while the first load runs, after it has
// failed, and when there is nobody.
Item {
    id: page
    required property FollowList list
    property bool loading: false
    property string emptyText
    property string emptyIcon
    signal retry

    ListView {
        id: rows
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        topMargin: Theme.spaceSmall
        bottomMargin: Theme.spaceWide
        model: page.list.rows
        spacing: Theme.spaceSmall
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        delegate: FollowPlayerRow {
            required property FollowPlayerBlock modelData

            width: rows.width
            row: modelData
        }
        WheelScroll { list: rows }
    }
    ListStatus {
        anchors.centerIn: parent
        loading: page.loading && !page.list.loaded
        failed: page.list.failed
        empty: page.list.empty
        emptyText: page.emptyText
        emptyIcon: page.emptyIcon
        canRetry: true
        onRetry: page.retry()
    }
}
