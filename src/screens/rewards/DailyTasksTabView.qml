import QtQuick
import Vantorel.Rewards
import Vantorel.Ui

// The daily tasks: the main list, then the second one.
Flickable {
    id: list
    required property DailyTasksTab tab

    objectName: "dailyTasksScroll"
    visible: tab.shown
    contentHeight: column.height + Theme.spaceWide
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: column
        width: list.width
        spacing: Theme.spaceWide

        CaptionText {
            width: parent.width
            visible: list.tab.tasks.length + list.tab.secondListTasks.length > 0
            text: Terms.tr("Rewards/tasks_hint")
            wrapMode: Text.WordWrap
            color: Theme.textSoft
            font.pixelSize: Theme.smallSize
        }
        DailyTasksBlock {
            width: parent.width
            title: Terms.tr("Rewards/daily_tasks")
            time: list.tab.time
            tasks: list.tab.tasks
            rowName: "task"
        }
        DailyTasksBlock {
            width: parent.width
            title: Terms.tr("Rewards/bonus_tasks")
            time: list.tab.time
            tasks: list.tab.secondListTasks
            rowName: "secondTask"
        }
    }
    ListStatus {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 }
        empty: list.tab.tasks.length === 0 && list.tab.secondListTasks.length === 0
        emptyText: Terms.tr("Rewards/no_tasks")
        emptyIcon: "assignment_turned_in"
    }
    WheelScroll { list: list }
}
