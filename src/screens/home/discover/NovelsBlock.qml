pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Home
import Vantorel.Shared
import Vantorel.Ui

// One titled block of the discover page. Its tiles are made when it first comes into sight.
Column {
    id: block
    required property StoryList stories
    required property TopChartsView topCharts
    required property HeartViews hearts
    property bool inSight: false
    property bool wasSeen: false
    readonly property real usualHeight: 270
    readonly property bool isChart: stories.name === "MostPopular"
    readonly property var look: ({
        NewReleases: {title: "Home/new_releases", tileWidth: 168},
        MostPopular: {title: "Home/top_charts"},
        Recommended: {title: "Home/you_might_like", tileWidth: 140},
        MyStories: {title: "Home/continue_playing", tileWidth: 290},
        ComingSoon: {title: "Home/coming_soon", tileWidth: 150},
        MyStoriesAll: {title: "Home/my_stories", tileWidth: 168},
        FreeWeekends: {title: "Home/free_weekend", tileWidth: 140},
        Trops: {title: "Home/beloved_tropes", tileWidth: 300}
    })[stories.name]
    signal playCurrent

    objectName: "block" + stories.name
    visible: stories.count > 0
    spacing: Theme.spaceSmall
    onInSightChanged: if (inSight) wasSeen = true

    Item {
        width: parent.width
        height: Theme.spaceHuge

        TitleText {
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.margin
            text: Terms.tr(block.look.title)
            font.pixelSize: Theme.headingSize + 2
        }
        IconButton {
            objectName: "playCurrent"
            anchors { verticalCenter: parent.verticalCenter; right: parent.right; rightMargin: Theme.space }
            visible: block.stories.name === "MyStories"
            floating: false
            iconName: "play_circle_filled"
            iconColor: Theme.lilac
            onClicked: block.playCurrent()
        }
    }
    Item {
        width: parent.width
        height: block.wasSeen ? tiles.height : block.usualHeight

        Column {
            id: tiles

            Repeater {
                model: block.wasSeen && block.isChart ? 1 : 0

                TopChartsShelf {
                    width: block.width
                    charts: block.topCharts
                    hearts: block.hearts
                    places: block.stories.count
                }
            }
            Repeater {
                model: block.wasSeen && !block.isChart ? 1 : 0

                StoryRail { width: block.width; stories: block.stories; tileWidth: block.look.tileWidth }
            }
        }
    }
}
