pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Shared
import Vantorel.Home
import Vantorel.Ui

// The page of all tropes and, over it, the page of one trope's stories.
Item {
    id: pages
    required property TropeNavigationUI navigation

    TropePage {
        container: pages.navigation.allTropesSwipe
        title: Terms.tr("Home/all_tropes")
        backName: "allTropesBackButton"
        onBackPressed: pages.navigation.HideAllTropes()

        list: ListView {
            id: groups
            objectName: "allTropes"
            anchors.fill: parent
            topMargin: Theme.spaceSmall
            bottomMargin: Theme.spaceWide
            spacing: Theme.spaceWide
            model: pages.navigation.groups
            delegate: ParentTropeBlock {
                required property var modelData

                width: pages.width
                group: modelData
                onSelected: trope => pages.navigation.SelectTrope(trope)
            }

            WheelScroll { list: groups }
        }
    }
    TropePage {
        container: pages.navigation.selectedTropeSwipe
        title: pages.navigation.selectedTropeTitle
        backName: "selectedTropeBackButton"
        onBackPressed: pages.navigation.BackToAllTropes()

        list: ListView {
            id: stories
            objectName: "selectedStories"
            leftMargin: Theme.margin
            anchors.fill: parent
            topMargin: Theme.spaceSmall
            bottomMargin: Theme.spaceWide
            spacing: Theme.spaceLarge
            cacheBuffer: 0
            reuseItems: true
            model: pages.navigation.selectedStories
            delegate: StoryTile {
                required property var model

                width: pages.width - 2 * Theme.margin
                tiles: pages.navigation.selectedStories.tiles
                blockType: pages.navigation.selectedStories.blockType
                reportsTaps: true
                storyId: model.storyId
            }

            WheelScroll { list: stories }
            ListStatus {
                anchors.centerIn: parent
                empty: stories.count === 0
            }
        }
    }
}
