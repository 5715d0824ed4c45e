pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Ui
import Vantorel.Episode

// A story in a list. The kind of list decides its look, and its height follows from its width.
Pressable {
    id: tile
    property int storyId
    property int blockType
    // Its place in a ranking; 0 for none.
    property int number
    property bool reportsTaps
    readonly property bool isRow: ["MostPopular", "Trops", "MyStories"].includes(story.kind)

    objectName: "story" + storyId
    implicitWidth: isRow ? 300 : 140
    pressedScale: isRow ? 0.98 : 0.96
    onClicked: story.ActiveObject()

    contentItem: Loader { sourceComponent: tile.isRow ? row : poster }

    StoryPreviewButton {
        id: story
        storyId: tile.storyId
        sortingType: tile.blockType
        reportsTaps: tile.reportsTaps
        // Both looks have two lines for the title.
        optimizedTitleSize: false
    }
    Component {
        id: poster
        PosterLook { presenter: story }
    }
    Component {
        id: row
        RowLook { presenter: story; number: tile.number }
    }
}
