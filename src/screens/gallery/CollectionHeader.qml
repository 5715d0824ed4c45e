import QtQuick
import QtQuick.Layouts
import Vantorel.Gallery
import Vantorel.Ui

// The shown story with its cover and the progress of its collection. A tap opens the selector.
Pressable {
    id: header
    required property GalleryPopup gallery
    readonly property StorySelectionPopup selection: gallery.storySelection
    readonly property var stories: Array.from(selection.stories)

    objectName: "chooseStory"
    padding: Theme.space
    rightPadding: Theme.spaceLarge
    pressedScale: 0.98
    onClicked: selection.Show()

    background: Card {
        radius: Theme.radiusLarge
        border.color: Theme.alpha(Theme.lilac, 0.25)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(Theme.surfaceRaised, Theme.alpha(Theme.lilac, 0.2)) }
            GradientStop { position: 1; color: Theme.surface }
        }
    }
    contentItem: RowLayout {
        spacing: Theme.spaceLarge

        Picture {
            implicitWidth: 92
            implicitHeight: 116
            source: header.stories.find(story => story.storyId === header.selection.activeStoryId)?.cover ?? ""
            radius: Theme.radius
        }
        ColumnLayout {
            spacing: Theme.space

            RowLayout {
                TitleText {
                    objectName: "selectedStoryTitle"
                    Layout.fillWidth: true
                    text: header.gallery.storyTitle
                    font.pixelSize: Theme.headingSize
                }
                Emblem { implicitWidth: 36; implicitHeight: 36; iconName: "unfold_more" }
            }
            ProgressBar { Layout.fillWidth: true; value: header.gallery.progressBar; animated: false }
            CaptionText { objectName: "cardsProgressText"; text: header.gallery.progressText; color: Theme.textSoft }
        }
    }
}
