// A Loader refuses bound components, so the looks reach the tile through their context.
// qmllint disable unqualified
import QtQuick
import Vantorel.Ui
import Vantorel.Shared

// A story in a list. The kind of list decides its look, and its height follows from its width.
Pressable {
    id: tile
    // What the tile's presenter works with, from the screen that shows it.
    required property StoryTiles tiles
    property int storyId
    property int blockType
    // Its place in a ranking; 0 for none.
    property int number
    property bool reportsTaps
    property StoryPreviewButton presenter: StoryPreviewButton {}
    readonly property bool isRow: ["MostPopular", "Trops", "MyStories"].includes(presenter.kind)

    objectName: "story" + storyId
    implicitWidth: isRow ? 300 : 140
    implicitHeight: look.height
    pressedScale: isRow ? 0.98 : 0.96
    onClicked: presenter.ActiveObject()

    Loader {
        id: look
        width: tile.width
        sourceComponent: tile.isRow ? row : poster
    }

    Binding { target: tile.presenter; property: "tiles"; value: tile.tiles }
    Binding { target: tile.presenter; property: "storyId"; value: tile.storyId }
    Binding { target: tile.presenter; property: "sortingType"; value: tile.blockType }
    Binding { target: tile.presenter; property: "reportsTaps"; value: tile.reportsTaps }
    // Both looks have two lines for the title.
    Binding { target: tile.presenter; property: "optimizedTitleSize"; value: false }
    Component {
        id: poster
        PosterLook { presenter: tile.presenter }
    }
    Component {
        id: row
        RowLook { presenter: tile.presenter; number: tile.number }
    }
}
