pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Gallery
import Vantorel.Ui

// The stories to choose from. It opens on the one that the gallery shows.
Sheet {
    id: sheet
    required property StorySelectionPopup selection

    open: selection.open
    title: Terms.tr("Gallery/choose_story")
    onDismissed: selection.Hide()
    onOpenChanged: {
        const active = Array.from(selection.stories).findIndex(story => story.storyId === selection.activeStoryId)
        if (open && active >= 0)
            list.positionViewAtIndex(active, ListView.Center)
    }

    ListView {
        id: list
        objectName: "galleryStories"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(count * (84 + spacing), 0.7 * sheet.height)
        clip: true
        spacing: Theme.spaceSmall
        boundsBehavior: Flickable.StopAtBounds
        model: sheet.selection.stories

        delegate: StoryRow {
            required property StoryView modelData

            width: list.width
            story: modelData
            active: story.storyId === sheet.selection.activeStoryId
            onClicked: sheet.selection.SelectStory(story.storyId)
        }

        WheelScroll { list: list }
    }
}
