import QtQuick
import QtQuick.Layouts
import Vantorel.Rewards
import Vantorel.Shared
import Vantorel.Ui

Rectangle {
    id: view
    required property RewardMenuPopup presenter

    color: Theme.ground

    Connections {
        target: view.presenter
        function onScrolledToTop() {
            tasks.contentY = 0
            events.contentY = 0
        }
    }
    // Above the lists, so that the diamonds of a claim fly over them.
    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; leftMargin: Theme.spaceSmall; rightMargin: Theme.spaceLarge }
        height: 64
        z: 1
        spacing: 0

        IconButton {
            id: back
            objectName: "closeRewards"
            floating: false
            iconName: "arrow_back"
            onClicked: view.presenter.Close()

            BackAction { onTriggered: back.clicked() }
        }
        TitleText { Layout.fillWidth: true; text: Terms.tr("Home/rewards"); font.pixelSize: Theme.headingSize }
        CurrencyHeader { toolbars: view.presenter.toolbars }
    }
    Rectangle {
        id: tabs
        anchors { left: parent.left; right: parent.right; top: bar.bottom; margins: Theme.spaceLarge; topMargin: 0 }
        height: Theme.touchTarget + 2 * Theme.spaceTiny
        radius: height / 2
        color: Theme.surface
        border.color: Theme.wash

        Row {
            anchors { fill: parent; margins: Theme.spaceTiny }

            TabButton {
                objectName: "tasksTab"
                width: parent.width / 2
                height: parent.height
                iconName: "assignment_turned_in"
                text: Terms.tr("Rewards/daily_tasks")
                active: view.presenter.dailyTasksTab.shown
                notified: view.presenter.tasksNotificationIcon
                onClicked: view.presenter.OpenDailyTasks()
            }
            TabButton {
                objectName: "eventsTab"
                width: parent.width / 2
                height: parent.height
                iconName: "celebration"
                text: Terms.tr("Rewards/events")
                active: view.presenter.eventsTab.shown
                notified: view.presenter.eventsNotificationIcon
                onClicked: view.presenter.OpenEvents()
            }
        }
    }
    Item {
        anchors { left: tabs.left; right: tabs.right; top: tabs.bottom; bottom: parent.bottom }
        anchors { topMargin: Theme.spaceLarge; bottomMargin: Theme.navigationHeight }

        DailyTasksTabView {
            id: tasks
            anchors.fill: parent
            tab: view.presenter.dailyTasksTab
        }
        EventsTabView {
            id: events
            anchors.fill: parent
            tab: view.presenter.eventsTab
            menu: view.presenter
        }
    }
}
