import QtQuick
import QtQuick.Layouts
import Vantorel.Comments
import Vantorel.Ui

// One popular comment in short: the author, two lines of the text, its likes and replies. Until it is filled it shows
// soft bars where the comment will stand.
Pressable {
    id: card
    required property PopularCommentPreview preview

    objectName: "popularComment"
    implicitHeight: 112
    pressedScale: 0.98

    background: Card {
        color: card.down ? Theme.surfaceRaised : Theme.surface
    }
    Column {
        objectName: "notReadyView"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.spaceLarge }
        visible: !card.preview.ready
        spacing: Theme.space

        Repeater {
            model: [0.45, 0.9, 0.7]

            Rectangle {
                required property real modelData
                width: parent.width * modelData
                height: 10
                radius: height / 2
                color: Theme.wash
            }
        }
    }
    ColumnLayout {
        anchors { fill: parent; margins: Theme.space }
        visible: card.preview.ready
        spacing: Theme.spaceSmall

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceSmall

            AuthorPortrait {
                objectName: "previewAvatar"
                author: card.preview.author
                size: 32
            }
            AuthorText {
                objectName: "previewAuthor"
                Layout.fillWidth: true
                author: card.preview.author
                playerText: card.preview.author.name
                label.font.pixelSize: Theme.smallSize
                label.font.weight: Font.DemiBold
                label.maximumLineCount: 1
                label.wrapMode: Text.NoWrap
                label.elide: Text.ElideRight
            }
            CountBadge {
                objectName: "previewLikes"
                iconName: "favorite"
                count: card.preview.likes
                active: card.preview.liked
            }
            CountBadge {
                objectName: "previewReplies"
                iconName: "chat_bubble_outline"
                count: card.preview.replies
            }
        }
        AuthorText {
            objectName: "previewText"
            Layout.fillWidth: true
            Layout.fillHeight: true
            author: card.preview.author
            playerText: card.preview.text
            label.color: Theme.textSoft
            label.font.pixelSize: Theme.smallSize
            label.maximumLineCount: 2
            label.elide: Text.ElideRight
        }
    }
}
