import QtQuick
import QtQuick.Layouts
import Vantorel.Gallery
import Vantorel.Ui

// A story in the selector.
Pressable {
    id: row
    required property StoryView story
    property bool active: false

    objectName: "galleryStory" + story.storyId
    padding: Theme.spaceSmall
    rightPadding: Theme.spaceLarge
    pressedScale: 0.98

    background: Card {
        color: row.active ? Theme.alpha(Theme.lilac, 0.12) : Theme.surfaceRaised
        border.color: row.active ? Theme.lilac : Theme.wash
    }
    contentItem: RowLayout {
        spacing: Theme.space

        Picture {
            implicitWidth: 68
            implicitHeight: 68
            source: row.story.cover
            radius: Theme.radiusSmall
        }
        ColumnLayout {
            spacing: Theme.spaceTiny + 2

            RowLayout {
                TitleText { Layout.fillWidth: true; text: row.story.title; font.pixelSize: Theme.readingSize }
                RewardDot { objectName: "storyReward" + row.story.storyId; visible: row.story.notification }
            }
            ProgressBar { Layout.fillWidth: true; implicitHeight: 4; value: row.story.progress; animated: false }
            CaptionText { text: row.story.progressText }
        }
    }
}
