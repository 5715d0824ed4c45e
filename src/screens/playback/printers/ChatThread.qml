pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Playback
import Vantorel.Ui

// The messages of a chat over the dimmed scene. They grow upward from the foot, which rises to make room for replies.
Item {
    id: thread
    required property ChatPrinterPanel panel
    property real topRoom: 2 * Theme.spaceHuge
    // Kept free between the messages and the replies.
    property real extraRoom: 0
    // For three replies.
    readonly property real repliesRoom: 3 * (Theme.buttonHeight + Theme.space) + Theme.spaceHuge
    property real footRoom: panel.offersReplies ? repliesRoom + extraRoom : 3 * Theme.spaceHuge

    Behavior on footRoom {
        NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.alpha(Theme.ground, 0.66)
    }
    Flickable {
        id: list
        objectName: "chat"

        function scrollToBottom() {
            contentY = contentHeight - height
        }

        anchors { fill: parent; topMargin: thread.topRoom; bottomMargin: thread.footRoom }
        contentHeight: Math.max(height, bubbles.height + 2 * Theme.space)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onContentHeightChanged: scrollToBottom()
        onHeightChanged: scrollToBottom()

        MouseArea {
            anchors.fill: parent
            onClicked: thread.panel.Continue()
        }
        Column {
            id: bubbles
            x: Theme.spaceLarge
            y: list.contentHeight - height - Theme.space
            width: list.width - 2 * x
            spacing: Theme.space

            Repeater {
                model: thread.panel.messages

                ChatBubble { width: bubbles.width; fontSettings: thread.panel.fontSettings }
            }
        }
    }
}
