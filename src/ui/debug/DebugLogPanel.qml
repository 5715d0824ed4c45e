pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// The console's log, newest at the bottom. A toggle a type, with how many it has logged, shows or hides that type's
// entries. The list keeps to its end as entries come, unless the reader has scrolled up.
ColumnLayout {
    id: panel
    required property DebugLogModel log

    // By the type's value: error, assert, warning, log, exception.
    function tintOf(type: int): color {
        return [Theme.danger, Theme.rose, Theme.gold, Theme.textMuted, Theme.lilac][type] ?? Theme.textMuted
    }

    spacing: Theme.space

    Flow {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        spacing: Theme.spaceSmall

        Repeater {
            model: panel.log.types

            Pressable {
                id: filter
                required property var modelData
                readonly property color tint: panel.tintOf(modelData.type)

                objectName: "debugLogFilter" + modelData.name
                implicitHeight: 36
                horizontalPadding: Theme.space
                onClicked: panel.log.ToggleType(modelData.type)

                background: Rectangle {
                    radius: height / 2
                    color: filter.modelData.shown ? Theme.alpha(filter.tint, 0.16) : "transparent"
                    border.color: filter.modelData.shown ? Theme.alpha(filter.tint, 0.55) : Theme.hairline
                }
                contentItem: Row {
                    spacing: Theme.spaceSmall

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 8
                        height: 8
                        radius: 4
                        color: filter.modelData.shown ? filter.tint : Theme.textFaint
                    }
                    BodyText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: filter.modelData.name
                        color: filter.modelData.shown ? Theme.text : Theme.textMuted
                        font.pixelSize: Theme.smallSize
                        font.weight: Font.Medium
                    }
                    BodyText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: filter.modelData.count
                        color: Theme.textMuted
                        font.pixelSize: Theme.smallSize
                    }
                }
            }
        }
    }
    ListView {
        id: entries
        property bool following: true

        function followEnd() {
            if (following)
                Qt.callLater(positionViewAtEnd)
        }

        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        model: panel.log
        spacing: Theme.spaceTiny
        leftMargin: Theme.margin
        rightMargin: Theme.margin
        bottomMargin: Theme.space
        boundsBehavior: Flickable.StopAtBounds
        onMovementEnded: following = atYEnd
        onCountChanged: followEnd()
        onVisibleChanged: if (visible) followEnd()
        onHeightChanged: followEnd()

        delegate: DebugLogRow {
            id: row
            width: entries.width - entries.leftMargin - entries.rightMargin
            tint: panel.tintOf(row.type)
        }

        ListStatus {
            anchors.centerIn: parent
            empty: entries.count === 0
            emptyIcon: "receipt_long"
            emptyText: "Nothing has been logged."
        }
    }
}
