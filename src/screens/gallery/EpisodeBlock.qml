pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Gallery
import Vantorel.Shared
import Vantorel.Ui

// An episode's heading, which unfolds to its cards. They are only made while they can be seen.
Card {
    id: panel
    required property GalleryEpisodeBlock block
    required property HeartViews hearts
    property real unfolded: block.expanded ? 1 : 0
    readonly property bool open: unfolded > 0
    signal toggled

    height: heading.height + unfolded * (body.height + Theme.space)
    radius: Theme.radius + Theme.spaceTiny
    clip: open && unfolded < 1

    Behavior on unfolded {
        NumberAnimation { duration: Theme.slow; easing.type: Easing.InOutSine }
    }

    Pressable {
        id: heading
        objectName: "episodeBlock" + panel.block.episodeId
        width: parent.width
        padding: Theme.spaceLarge
        pressedScale: 0.98
        onClicked: panel.toggled()

        contentItem: RowLayout {
            spacing: Theme.space

            ColumnLayout {
                spacing: Theme.spaceTiny

                TitleText { Layout.fillWidth: true; text: panel.block.title; font.pixelSize: Theme.readingSize }
                CaptionText {
                    Layout.fillWidth: true
                    text: panel.block.progressText
                    color: panel.block.artsLeft === 0 ? Theme.gold : Theme.textMuted
                }
            }
            HeartView {
                hearts: panel.hearts
                heartId: panel.block.heartId
                shown: panel.block.heartId !== 0
                size: 22
            }
            RewardDot { objectName: "rewardIndicator" + panel.block.episodeId; visible: panel.block.rewardReady }
            Icon { name: "expand_more"; color: Theme.textSoft; rotation: 180 * panel.unfolded }
        }
    }
    Column {
        id: body
        x: Theme.space
        y: heading.height
        width: parent.width - 2 * x
        visible: panel.open
        spacing: Theme.space

        Grid {
            columns: 2
            spacing: Theme.space

            Repeater {
                model: panel.open ? panel.block.cards : []

                GalleryCard {
                    required property GalleryArtItem modelData

                    width: (body.width - Theme.space) / 2
                    height: 224
                    card: modelData
                }
            }
        }
        BonusFooter { width: parent.width; block: panel.block }
    }
}
