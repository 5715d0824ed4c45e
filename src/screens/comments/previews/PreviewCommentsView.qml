pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Comments
import Vantorel.Shared
import Vantorel.Ui

// The general view of the comments section: the story's title, its three most popular comments, each of which opens
// the full list, and three stories to read next.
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
        text: Terms.tr("Comments/popular")
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 1
    }
    Repeater {
        model: view.previews.previews

        PopularCommentCard {
            required property PopularCommentPreview modelData
            Layout.fillWidth: true
            preview: modelData
            onClicked: view.previews.PreviewPressed()
        }
    }
    CaptionText {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceSmall
        visible: view.previews.recommended.length > 0
        text: Terms.tr("Comments/read_next")
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 1
    }
    RowLayout {
        id: shelf
        Layout.fillWidth: true
        spacing: Theme.space

        Repeater {
            model: view.previews.recommended

            StoryTile {
                required property int modelData
                Layout.preferredWidth: (shelf.width - 2 * shelf.spacing) / 3
                Layout.alignment: Qt.AlignTop
                tiles: view.previews.tiles
                storyId: modelData
                // The section slides down while the tile opens its story.
                onClicked: view.previews.StoryPressed()
            }
        }
    }
}
