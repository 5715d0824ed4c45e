pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Shared
import Vantorel.Home
import Vantorel.Ui

// The tiles of a block in one row. Tiles of one kind are equally high, and the row is as high as they are.
Rail {
    id: rail
    required property StoryList stories
    property real tileWidth

    objectName: "rail" + stories.name
    implicitHeight: 1
    model: stories
    delegate: StoryTile {
        required property var model

        width: rail.tileWidth
        tiles: rail.stories.tiles
        blockType: rail.stories.blockType
        reportsTaps: true
        storyId: model.storyId
        onHeightChanged: rail.implicitHeight = height
        Component.onCompleted: rail.implicitHeight = height
    }
}
