pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Shared
import Vantorel.Home
import Vantorel.Ui

// The switch between tropes and genres, their rail, and the grid of the pressed one's stories.
Item {
    id: view
    required property MainMenuCategoriesUI page
    required property HeartViews hearts

    function revealSelected() {
        rail.positionViewAtIndex(page.selectedIndex, ListView.Contain)
        if (page.selectedIndex <= 0)
            rail.contentX = rail.originX - rail.leftMargin
    }

    objectName: "categoriesPage"
    Component.onCompleted: Qt.callLater(revealSelected)

    Connections {
        target: view.page

        function onSelectionChanged() { Qt.callLater(view.revealSelected) }
    }
    SegmentedTabs {
        id: mode
        x: Theme.margin
        y: Theme.spaceSmall
        width: parent.width - 2 * x
        tabs: [{name: "tropesButton", text: Terms.tr("Home/tropes")},
               {name: "genresButton", text: Terms.tr("Home/genres")}]
        currentIndex: view.page.tropesMode ? 0 : 1
        onChosen: index => view.page.SelectMode(index === 0)
    }
    Item {
        id: railRow
        anchors { top: mode.bottom; topMargin: Theme.spaceSmall }
        width: parent.width
        height: Theme.touchTarget

        Rail {
            id: rail
            objectName: "categoryRail"
            width: allTropes.visible ? allTropes.x : parent.width
            height: parent.height
            clip: true
            spacing: Theme.spaceSmall
            model: view.page.categories
            delegate: Chip {
                required property int index
                required property string modelData

                text: modelData
                selected: index === view.page.selectedIndex
                onClicked: view.page.SelectCategory(index)
            }
        }
        LabelButton {
            id: allTropes
            objectName: "allTropesButton"
            anchors { right: parent.right; rightMargin: Theme.spaceSmall }
            visible: view.page.tropesMode
            text: Terms.tr("Home/all")
            iconName: "apps"
            textColor: Theme.lilac
            textSize: Theme.smallSize
            onClicked: view.page.OpenAllTropes()
        }
    }
    GridView {
        id: grid
        readonly property real tileWidth: cellWidth - Theme.spaceLarge

        objectName: "storyGrid"
        anchors { top: railRow.bottom; topMargin: Theme.spaceSmall; bottom: parent.bottom }
        x: Theme.margin
        width: 2 * cellWidth
        topMargin: Theme.spaceTiny
        bottomMargin: heart.visible ? heart.height + Theme.spaceSmall : 0
        cellWidth: Math.floor((parent.width - 2 * Theme.margin + Theme.spaceLarge) / 2)
        cellHeight: Math.round(tileWidth * 1.45) + 62 + Theme.space
        cacheBuffer: 0
        reuseItems: true
        currentIndex: -1
        clip: true
        model: view.page.stories
        delegate: StoryTile {
            required property var model

            width: grid.tileWidth
            tiles: view.page.stories.tiles
            blockType: view.page.stories.blockType
            reportsTaps: true
            storyId: model.storyId
        }

        // Below the last of the genre's stories, in the dark, moving with them.
        HeartView {
            id: heart
            parent: grid.contentItem
            x: grid.width - width - Theme.spaceLarge
            y: grid.originY + grid.contentHeight + Theme.spaceTiny
            hearts: view.hearts
            heartId: 5
            shown: view.page.showsHeart
            size: 24
        }

        WheelScroll { list: grid }
    }
    ListStatus {
        anchors.centerIn: grid
        empty: grid.count === 0
    }
}
