import QtQuick
import QtQuick.Layouts
import Vantorel.Comments
import Vantorel.Ui

// One comment: its author, text and age, its likes, dislikes and replies, and its manage action. In the list a line
// parts it from the next; on top of its replies it stands on a card of its own.
Item {
    id: row
    required property CommentView comment

    objectName: "commentRow"
    implicitHeight: content.implicitHeight + 2 * Theme.space

    Rectangle {
        objectName: "replyIndicator"
        anchors.fill: parent
        visible: row.comment.isReply
        radius: Theme.radius
        color: Theme.alpha(Theme.violet, 0.12)
        border.color: Theme.alpha(Theme.lilac, 0.3)
    }
    RowLayout {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.space }
        spacing: Theme.space

        AuthorPortrait {
            objectName: "commentAvatar"
            Layout.alignment: Qt.AlignTop
            author: row.comment.author
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceTiny

            AuthorLine {
                Layout.fillWidth: true
                author: row.comment.author
                level: row.comment.level
                completedNovel: row.comment.completedNovel
                date: row.comment.date
            }
            AuthorText {
                objectName: "commentText"
                Layout.fillWidth: true
                author: row.comment.author
                playerText: row.comment.text
                label.color: Theme.textSoft
                label.lineHeight: 1.1
            }
            // The actions take the whole touch target, reaching into the room around them.
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spaceTiny - 4
                Layout.bottomMargin: -4
                spacing: Theme.spaceSmall

                CountButton {
                    objectName: "likeButton"
                    countName: "likeCount"
                    iconName: "favorite"
                    count: row.comment.likes
                    active: row.comment.liked
                    onClicked: row.comment.Like()
                }
                CountButton {
                    objectName: "dislikeButton"
                    countName: "dislikeCount"
                    iconName: "thumb_down"
                    count: row.comment.dislikes
                    onClicked: row.comment.Dislike()
                }
                CountButton {
                    objectName: "repliesButton"
                    countName: "repliesCount"
                    iconName: row.comment.isReply ? "reply" : "chat_bubble_outline"
                    count: row.comment.replies
                    onClicked: row.comment.OpenReplies()
                }
                Item { Layout.fillWidth: true }
                IconButton {
                    objectName: "manageButton"
                    floating: false
                    iconName: "more_horiz"
                    iconColor: Theme.textMuted
                    onClicked: row.comment.Manage()
                }
            }
        }
    }
    Rectangle {
        objectName: "underline"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: Theme.space }
        visible: !row.comment.isReply
        height: 1
        color: Theme.hairline
    }
}
