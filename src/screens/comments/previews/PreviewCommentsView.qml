pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Comments
import Vantorel.Shared
import Vantorel.Ui

// The general view of the comments section: the story's title, its three most popular comments, each of which opens
// the full list, and three stories to read next. While it waits the three stand as soft bars; once filled only those
// with a comment show, and a story without comments, or comments that could not be had, say so in their place.
ColumnLayout {
    id: view
    required property PreviewComments previews

    objectName: "previewComments"
    spacing: Theme.space

    TitleText {
        objectName: "previewNovelTitle"
        Layout.fillWidth: true
        text: view.previews.title
        font.pixelSize: Theme.headingSize
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    CaptionText {
        Layout.fillWidth: true
        text: Terms.upper(Terms.tr("Comments/popular"))
        font.letterSpacing: 1
    }
    Repeater {
        model: view.previews.previews

        PopularCommentCard {
            required property PopularCommentPreview modelData
            required property int index
            Layout.fillWidth: true
            visible: !view.previews.filled && !view.previews.failed || index < view.previews.shown
            preview: modelData
            onClicked: view.previews.PreviewPressed()
        }
    }
    // It opens the full list too, where the first comment is written, and which loads again.
    Pressable {
        objectName: "previewStatus"
        Layout.fillWidth: true
        visible: view.previews.failed || view.previews.filled && view.previews.shown === 0
        implicitHeight: status.implicitHeight + 2 * Theme.spaceLarge
        pressedScale: 0.98
        onClicked: view.previews.PreviewPressed()

        background: Card {
            color: parent.down ? Theme.surfaceRaised : Theme.surface
        }
        ListStatus {
            id: status
            anchors.centerIn: parent
            failed: view.previews.failed
            empty: !failed
            emptyIcon: "chat_bubble_outline"
            emptyText: Terms.tr("CommentSection/empty")
        }
    }
    CaptionText {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceSmall
        visible: view.previews.recommended.length > 0
        text: Terms.upper(Terms.tr("Comments/read_next"))
        font.letterSpacing: 1
    }
    // Three tiles share the width, so the narrowest screen still shows them whole.
    Item {
        Layout.fillWidth: true
        implicitHeight: shelf.height

        Row {
            id: shelf
            width: parent.width
            spacing: Theme.space

            Repeater {
                model: view.previews.recommended

                StoryTile {
                    required property int modelData
                    objectName: "readNext"
                    width: (shelf.width - 2 * shelf.spacing) / 3
                    tiles: view.previews.tiles
                    storyId: modelData
                    // The section slides down while the tile opens its story.
                    onClicked: view.previews.StoryPressed()
                }
            }
        }
    }
}
