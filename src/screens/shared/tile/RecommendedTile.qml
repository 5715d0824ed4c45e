import QtQuick
import Vantorel.Shared

// A story recommended inside another one. A tap goes straight into it, or asks for the way home when it is locked.
StoryTile {
    id: tile
    signal backToHome

    objectName: "recommended" + storyId
    presenter: StoryPreviewOnExit { onBackToHome: tile.backToHome() }
}
