import QtQuick
import Vantorel.Ui
import Vantorel.Shared

// An upright cover with its badges, over the title and one line about the story.
Item {
    id: look
    required property StoryPreviewButton presenter
    readonly property bool announces: presenter.kind === "ComingSoon"
    readonly property bool reminds: announces && presenter.canRemind
    readonly property real textRoom: 62

    implicitHeight: cover.height + textRoom + (reminds ? Theme.touchTarget : 0)

    TileCover {
        id: cover
        width: parent.width
        height: Math.round(width * 1.45)
        source: look.presenter.cover

        TileBadge {
            x: Theme.spaceSmall
            y: Theme.spaceSmall
            maximumWidth: cover.width - 2 * x
            visible: text !== ""
            accented: !look.announces && !look.presenter.comingSoon
            iconName: look.announces ? "event" : ""
            text: look.announces ? look.presenter.releaseDate
                : look.presenter.comingSoon ? Terms.tr("Auto/coming_soon")
                : look.presenter.newStory ? Terms.tr("Auto/new_story")
                : look.presenter.hasNewEpisode ? Terms.tr("Auto/new_episode") : ""
        }
        TileBadge {
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.spaceSmall }
            visible: text !== "" && !look.announces && !look.presenter.comingSoon
            iconName: "favorite"
            text: look.presenter.likes
        }
    }
    Column {
        y: cover.height + Theme.spaceSmall
        width: parent.width
        // The serif leaves room below its last line.
        spacing: -2

        TileTitle {
            width: parent.width
            text: look.presenter.title
        }
        MarkupText {
            width: parent.width
            color: Theme.textMuted
            font.pixelSize: Theme.captionSize
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            markup: {
                const story = look.presenter
                if (story.kind === "MyStoriesAll")
                    return story.progress
                if (look.announces && !story.comingSoon)
                    return story.upcomingEpisodes
                if (story.kind === "NewReleases" && story.hasNewEpisode && !story.newStory)
                    return story.newEpisodes
                return RichText.Escape(story.genres)
            }
        }
    }
    // Made only on the tiles of announced stories: the lists make and remake tiles as they scroll. A Loader refuses
    // bound components, so the button reaches the look through its context.
    Loader {
        y: cover.height + look.textRoom
        width: parent.width
        active: look.reminds
        sourceComponent: SecondaryButton {
            objectName: "remindMe"
            height: Theme.touchTarget
            topInset: Theme.spaceTiny
            bottomInset: Theme.spaceTiny
            horizontalPadding: Theme.spaceSmall
            iconName: "notifications_none"
            text: Terms.tr("Auto/remind_me")
            textSize: Theme.captionSize
            onClicked: look.presenter.RemindMe() // qmllint disable unqualified
        }
    }
}
