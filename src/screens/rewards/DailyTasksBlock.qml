pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Rewards
import Vantorel.Ui

// One list of daily tasks under its heading and the countdown to the next day.
Column {
    id: block
    property string title
    property string time
    property var tasks: []
    // Names the rows: "task1", "task2", ... or "secondTask1", ...
    property string rowName

    visible: tasks.length > 0
    spacing: Theme.spaceSmall

    Item {
        width: parent.width
        height: 36

        TitleText {
            anchors { left: parent.left; right: countdown.left; rightMargin: Theme.space; verticalCenter: parent.verticalCenter }
            text: block.title
            elide: Text.ElideRight
            font.pixelSize: Theme.headingSize
        }
        Row {
            id: countdown
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: Theme.spaceTiny

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "schedule"; size: 16; color: Theme.textMuted }
            CaptionText {
                objectName: block.rowName + "Time"
                anchors.verticalCenter: parent.verticalCenter
                text: block.time
                font.pixelSize: Theme.smallSize
            }
        }
    }
    Repeater {
        model: block.tasks

        DailyTaskItem {
            required property DailyTaskItemUI modelData
            required property int index

            width: block.width
            task: modelData
            name: block.rowName + (index + 1)
        }
    }
}
