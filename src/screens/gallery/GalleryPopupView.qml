pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Shared
import Vantorel.Gallery
import Vantorel.Ui

Rectangle {
    id: view
    required property GalleryPopup presenter

    color: Theme.ground

    CollectionHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: bar.bottom; margins: Theme.spaceLarge; topMargin: 0 }
        gallery: view.presenter
    }
    Flickable {
        id: scroll
        objectName: "episodesScroll"
        anchors { left: header.left; right: header.right; top: header.bottom; bottom: parent.bottom }
        anchors { topMargin: Theme.space; bottomMargin: Theme.navigationHeight }
        contentHeight: column.height + Theme.spaceLarge
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onDragStarted: reveal.stop()

        Column {
            id: column
            width: scroll.width
            spacing: Theme.space

            Repeater {
                id: blocks
                model: view.presenter.blocks
                onModelChanged: {
                    reveal.stop()
                    scroll.contentY = 0
                }

                EpisodeBlock {
                    id: panel
                    required property GalleryEpisodeBlock modelData

                    width: column.width
                    block: modelData
                    hearts: view.presenter.hearts
                    onToggled: {
                        view.presenter.ToggleBlock(block)
                        reveal.block = panel
                        reveal.restart()
                    }
                }
            }
        }
        WheelScroll { list: scroll }
    }
    // Brings the tapped block to the top, as far as the list goes, once the blocks have their new heights.
    SequentialAnimation {
        id: reveal
        property Item block

        PauseAnimation { duration: Theme.slow + 10 }
        ScriptAction {
            script: {
                glide.to = Math.max(0, Math.min(reveal.block.y, scroll.contentHeight - scroll.height))
                glide.restart()
            }
        }
    }
    // In the corner of the story's card, under its progress.
    HeartView {
        anchors { right: header.right; bottom: header.bottom; margins: Theme.spaceTiny }
        hearts: view.presenter.hearts
        heartId: 4
        shown: view.presenter.showsHeart
        size: 24
    }
    NumberAnimation { id: glide; target: scroll; property: "contentY"; duration: 300; easing.type: Easing.OutQuad }
    ListStatus {
        anchors.centerIn: scroll
        empty: view.presenter.visible && blocks.count === 0
        emptyText: Terms.tr("Gallery/no_cards")
        emptyIcon: "collections"
    }
    // Above the cards, so that the diamonds of a claimed bonus fly over them, and below the story selector.
    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; leftMargin: Theme.spaceSmall; rightMargin: Theme.spaceLarge }
        height: 64
        spacing: 0

        IconButton {
            id: back
            objectName: "closeGallery"
            floating: false
            iconName: "arrow_back"
            onClicked: view.presenter.OnClose()

            BackAction { onTriggered: back.clicked() }
        }
        TitleText { Layout.fillWidth: true; text: Terms.tr("Home/gallery"); font.pixelSize: Theme.headingSize }
        CurrencyHeader { toolbars: view.presenter.toolbars }
    }
    Item {
        anchors { fill: parent; bottomMargin: Theme.navigationHeight }
        clip: true

        StorySelector { selection: view.presenter.storySelection }
    }
}
