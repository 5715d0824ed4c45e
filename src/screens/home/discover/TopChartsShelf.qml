pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Shared
import Vantorel.Home
import Vantorel.Ui

// The charts' tabs over columns of ranked stories that scroll sideways.
Column {
    id: shelf
    required property TopChartsView charts
    required property HeartViews hearts
    property int places

    spacing: Theme.spaceLarge

    SegmentedTabs {
        x: Theme.margin
        width: shelf.width - 2 * x
        tabs: [{name: "weekButton", text: Terms.tr("Home/week")},
               {name: "monthButton", text: Terms.tr("Home/month")},
               {name: "allTimeButton", text: Terms.tr("Home/all_time")}]
        currentIndex: shelf.charts.currentPeriod
        onChosen: index => shelf.charts.ShowPeriod(index)
    }
    Item {
        width: shelf.width
        height: Math.max(grid.height, status.visible ? status.height : 0)

        GridView {
            id: grid
            objectName: "chart"
            width: parent.width
            height: Math.min(3, shelf.places) * cellHeight
            leftMargin: Theme.margin
            rightMargin: Theme.margin + (heart.visible ? heart.width + Theme.spaceSmall : 0)
            cellWidth: 340
            cellHeight: 108
            flow: GridView.FlowTopToBottom
            cacheBuffer: 0
            reuseItems: true
            currentIndex: -1
            model: shelf.charts.items
            delegate: StoryTile {
                required property int index
                required property var model

                width: grid.cellWidth - Theme.space
                tiles: shelf.charts.items.tiles
                blockType: shelf.charts.items.blockType
                number: index + 1
                reportsTaps: shelf.charts.ReportsTaps(index)
                storyId: model.storyId
            }

            // After the last place of the charts, for whoever scrolls to the end. A view keeps what is declared in it
            // in place; only its content moves.
            HeartView {
                id: heart
                parent: grid.contentItem
                x: grid.originX + grid.contentWidth + Theme.spaceSmall
                y: (grid.height - height) / 2
                hearts: shelf.hearts
                heartId: 7
                size: 24
            }

            WheelScroll { list: grid; sideways: true }
        }
        ListStatus {
            id: status
            anchors.centerIn: parent
            loading: shelf.charts.loading
            failed: shelf.charts.failed
            empty: grid.count === 0
            canRetry: true
            onRetry: shelf.charts.Retry()
        }
    }
}
