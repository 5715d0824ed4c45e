import QtQuick
import QtQuick.Layouts
import Vantorel.Leagues
import Vantorel.Ui

// The weekly board on the left page and the all-time board on the right, under a bar with the way back, the spinner
// and the rules, and the tabs of the two boards.
Rectangle {
    id: view
    required property LeaderboardsPopup presenter

    color: Theme.ground

    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; leftMargin: Theme.spaceSmall; rightMargin: Theme.spaceSmall }
        height: 64
        spacing: Theme.spaceTiny

        IconButton {
            id: back
            objectName: "closeLeaderboards"
            floating: false
            iconName: "arrow_back"
            onClicked: view.presenter.CloseLeaderboards()

            BackAction { onTriggered: back.clicked() }
        }
        TitleText {
            Layout.fillWidth: true
            text: Terms.tr("Leaderboards/title")
            font.pixelSize: Theme.headingSize
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        Spinner {
            objectName: "leaderboardsLoading"
            visible: view.presenter.loading
            size: Theme.iconSize
        }
        IconButton {
            objectName: "leaderboardInfo"
            floating: false
            iconName: "info_outline"
            onClicked: view.presenter.ShowInfo()
        }
    }
    SegmentedTabs {
        id: boards
        anchors { left: parent.left; right: parent.right; top: bar.bottom; leftMargin: Theme.margin; rightMargin: Theme.margin }
        tabs: [{ name: "weeklyBoardButton", text: Terms.tr("Leaderboards/weekly_tab") },
               { name: "allTimeBoardButton", text: Terms.tr("Leaderboards/all_time_tab") }]
        currentIndex: view.presenter.boardTab === LeaderboardsPopup.AllTime ? 1 : 0
        highlightIndex: view.presenter.pages.position
        onChosen: index => index === 1 ? view.presenter.ShowAllTime() : view.presenter.ShowWeekly()
    }
    SwipePages {
        objectName: "boardSwiper"
        anchors { left: parent.left; right: parent.right; top: boards.bottom; bottom: parent.bottom; topMargin: Theme.space }
        swiper: view.presenter.pages
        clip: true

        leftPage: WeeklyPage {
            anchors.fill: parent
            presenter: view.presenter
        }
        rightPage: AllTimePage {
            anchors.fill: parent
            board: view.presenter.allTime
        }
    }
}
