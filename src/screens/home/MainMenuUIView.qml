pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Home
import Vantorel.Ui

Rectangle {
    id: view
    required property MainMenuUI presenter

    color: Theme.ground

    SwipePages {
        id: pages
        objectName: "homePages"
        anchors { fill: parent; bottomMargin: Theme.navigationHeight }
        swiper: view.presenter.pagesSwiper

        leftPage: DiscoverPage {
            id: discover
            anchors.fill: parent
            menu: view.presenter
            headerHeight: header.height
        }
        // Made when it first comes into sight.
        rightPage: Repeater {
            readonly property bool inSight: pages.swiper.position > 0

            model: inSight ? 1 : 0
            onInSightChanged: model = 1

            CategoriesPage {
                y: header.height
                width: pages.width
                height: pages.height - y
                page: view.presenter.categories
                hearts: view.presenter.hearts
            }
        }
    }
    Rectangle {
        anchors.fill: header
        color: Theme.ground
        opacity: Math.max(view.presenter.pagesSwiper.position, discover.headerCover)
    }
    MainMenuHeader {
        id: header
        toolbars: view.presenter.toolbars
        showsHeartHunt: view.presenter.heartHuntShown
        onHeartHuntChosen: view.presenter.ShowHeartHuntPopup()
        width: parent.width
        position: view.presenter.pagesSwiper.position
        onPageChosen: page => view.presenter.SelectPage(page)

        InputBlocker { z: -1 }
    }
    TropePages {
        anchors { fill: parent; bottomMargin: Theme.navigationHeight }
        navigation: view.presenter.categories.tropeNavigation
    }
}
