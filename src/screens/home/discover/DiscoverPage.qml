pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Home
import Vantorel.Ui

// The billboard and the story blocks, in one column under the header.
Flickable {
    id: page
    required property MainMenuUI menu
    property real headerHeight
    readonly property real range: Math.max(1, contentHeight - height)
    // How much ground the header needs to be read over what lies under it, 0 to 1.
    readonly property real headerCover: billboard.visible ? Math.min(1, contentY / 160) : 1
    // A scroll to the top from further down jumps to this share of the way first.
    readonly property real animatedShare: 0.1

    objectName: "discoverPage"
    contentHeight: column.height + Theme.spaceWide
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    onContentYChanged: menu.discoverScroll = 1 - contentY / range
    onMovementStarted: toTop.stop()

    WheelScroll { list: page }
    Connections {
        target: page.menu

        function onScrollToTopRequested() {
            page.cancelFlick()
            toTop.stop()
            page.contentY = Math.min(page.contentY, page.animatedShare * page.range)
            toTop.start()
        }
    }
    NumberAnimation {
        id: toTop
        target: page
        property: "contentY"
        to: 0
        duration: Theme.normal
        easing.type: Easing.OutCubic
    }
    Column {
        id: column
        readonly property real lowestSeen: page.contentY + page.height

        width: page.width
        topPadding: billboard.visible ? 0 : page.headerHeight
        spacing: Theme.spaceWide

        Billboard {
            id: billboard
            width: parent.width
            height: Math.min(540, Math.round(page.height * 0.64))
            billboard: page.menu.billboard
        }
        FreeWeekendBanner {
            x: Theme.margin
            width: parent.width - 2 * x
            remaining: page.menu.freeWeekendsTimer.text
        }
        Repeater {
            model: page.menu.storyBlocks.blocks

            NovelsBlock {
                required property StoryList modelData

                width: column.width
                stories: modelData
                topCharts: page.menu.storyBlocks.topCharts
                hearts: page.menu.hearts
                // The column has not placed a block that stands at 0.
                inSight: y > 0 && y < column.lowestSeen
                onPlayCurrent: page.menu.OnHomeStoryClick()
            }
        }
        ListStatus {
            anchors.horizontalCenter: parent.horizontalCenter
            loading: page.menu.storyBlocks.spawning
        }
    }
}
