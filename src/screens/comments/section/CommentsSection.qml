pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Comments
import Vantorel.Ui

// The comments section, which slides up over the episode screen: the general view, and over it from the right the
// full list and then the replies of a comment, each with its input at the foot. A drag down or the back key lowers it.
Item {
    id: section
    required property CommentsSectionUI presenter
    readonly property var swipe: presenter.swipeContainer
    // From 0 when it is down to 1 when it is up.
    readonly property real raised: panel.length > 0 ? 1 - swipe.position / panel.length : 0

    anchors.fill: parent

    Scrim {
        objectName: "commentsDim"
        visible: section.raised > 0.01
        opacity: section.raised
        onTapped: section.swipe.OpenBottom()
    }
    SwipePanel {
        id: panel
        objectName: "commentsSection"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        // The art of the story stays in sight above it.
        height: parent.height - 96
        container: section.swipe

        Card {
            anchors { fill: parent; bottomMargin: -radius }
            radius: Theme.radiusLarge
            color: Theme.ground
            border.color: Theme.hairline
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.spaceSmall
            width: 40
            height: 4
            radius: 2
            color: Theme.hairline
        }
        Flickable {
            anchors { fill: parent; topMargin: Theme.spaceWide; bottomMargin: all.height + 2 * Theme.space }
            contentHeight: general.implicitHeight + Theme.spaceLarge
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            PreviewCommentsView {
                id: general
                x: Theme.margin
                width: parent.width - 2 * x
                previews: section.presenter.previewComments
            }
        }
        PrimaryButton {
            id: all
            objectName: "allComments"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            iconName: "forum"
            text: Terms.tr("CommentSection/all_comments")
            onClicked: section.presenter.InitComments()
        }
        // After the general view, which would take the taps on its lower half, and under the pages.
        IconButton {
            id: lower
            objectName: "closeComments"
            anchors { right: parent.right; top: parent.top; margins: Theme.spaceSmall }
            floating: false
            iconName: "expand_more"
            onClicked: section.swipe.OpenBottom()

            BackAction {
                active: section.swipe.state === VerticalSwipeContainer.Top
                onTriggered: lower.clicked()
            }
        }

        CommentsPage {
            objectName: "commentsList"
            container: section.presenter.listPage
            title: Terms.tr("CommentSection/title")
            subtitle: section.presenter.novelTitle
            backName: "closeCommentsList"
            onBackPressed: section.presenter.CloseList()

            ListView {
                id: list
                objectName: "commentsListView"
                anchors { fill: parent; bottomMargin: commentInput.height + commentInput.lift }
                clip: true
                model: section.presenter.list.rows
                boundsBehavior: Flickable.StopAtBounds

                Connections {
                    target: section.presenter
                    function onCommentPosted() { list.positionViewAtEnd() }
                }
                delegate: CommentRow {
                    required property CommentView modelData
                    width: ListView.view.width
                    comment: modelData
                }
            }
            ListStatus {
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: list.verticalCenter }
                loading: section.presenter.list.loading
                failed: section.presenter.list.failed
                empty: list.count === 0
                emptyIcon: "chat_bubble_outline"
                emptyText: Terms.tr("CommentSection/empty")
                canRetry: true
                onRetry: section.presenter.InitComments()
            }
            EnterCommentRow {
                id: commentInput
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                input: section.presenter.commentInput
                placeholder: Terms.tr("CommentSection/write_comment")
                placeholderName: "typeYourComment"
                fieldName: "commentInputField"
                sendName: "sendComment"
                onOpenPressed: section.presenter.TypeYourCommentPressed()
                onSendPressed: section.presenter.PostComment()
            }
        }

        CommentsPage {
            objectName: "commentReplies"
            container: section.presenter.repliesPage
            title: Terms.tr("CommentSection/replies")
            subtitle: section.presenter.novelTitle
            backName: "closeCommentReplies"
            onBackPressed: section.presenter.CloseReplies()

            Flickable {
                id: replies
                objectName: "repliesScroll"
                anchors { fill: parent; bottomMargin: replyInput.height + replyInput.lift }
                contentHeight: thread.implicitHeight + Theme.space
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Connections {
                    target: section.presenter.replies
                    function onScrollToEnd() { replies.contentY = Math.max(0, replies.contentHeight - replies.height) }
                }
                Column {
                    id: thread
                    x: Theme.spaceSmall
                    width: parent.width - 2 * x

                    CommentRow {
                        width: parent.width
                        comment: section.presenter.replies.rootComment
                    }
                    Repeater {
                        model: section.presenter.replies.rows

                        ReplyRow {
                            required property ReplyView modelData
                            width: thread.width
                            reply: modelData
                        }
                    }
                }
            }
            EnterCommentRow {
                id: replyInput
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                input: section.presenter.replyInput
                placeholder: Terms.tr("CommentSection/write_reply")
                placeholderName: "typeYourReply"
                fieldName: "replyInputField"
                sendName: "sendReply"
                onOpenPressed: section.presenter.TypeYourReplyPressed()
                onSendPressed: section.presenter.SendReplyPressed()
            }
        }
    }
    // While a comment or a reply is sent the section takes nothing else: no tap, no drag that would lower it, and no
    // back key, so that the player stays where the answer lands.
    Rectangle {
        objectName: "commentsSending"
        anchors.fill: parent
        visible: section.presenter.sending
        color: Theme.alpha(Theme.ground, 0.6)

        InputBlocker {}
        BackAction {}
        Spinner { anchors.centerIn: parent }
    }
    ManageCommentSheet { manage: section.presenter.manageCommentView }
    CommentsSignInSheet { presenter: section.presenter.signInPanel }
}
