import QtQuick
import Vantorel.Quiz
import Vantorel.Shared
import Vantorel.Ui

// A story of the quiz: its cover framed by a wash of colour, its title and genres below. It rests in the deck where
// its presenter puts it and turns about a point below its foot, as a card held in the hand does.
Item {
    id: card
    required property QuizStory story

    x: story.position.x + story.shift
    y: story.position.y
    z: story.depth
    visible: story.dealt
    rotation: story.turn
    transformOrigin: Item.Bottom

    // A rounded card filled with the story's gradient at its own angle.
    Canvas {
        id: wash
        anchors.fill: parent
        onPaint: {
            const context = getContext("2d")
            const turn = card.story.gradientAngle * Math.PI / 180
            const reach = (Math.abs(Math.sin(turn)) * width + Math.abs(Math.cos(turn)) * height) / 2
            const dx = Math.sin(turn) * reach
            const dy = -Math.cos(turn) * reach
            const gradient = context.createLinearGradient(width / 2 - dx, height / 2 - dy, width / 2 + dx, height / 2 + dy)
            gradient.addColorStop(0, card.story.gradientFrom)
            gradient.addColorStop(1, card.story.gradientTo)
            context.reset()
            context.fillStyle = gradient
            context.beginPath()
            context.roundedRect(0, 0, width, height, Theme.radiusLarge, Theme.radiusLarge)
            context.fill()
        }

        Connections {
            target: card.story
            function onChanged() { wash.requestPaint() }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: "transparent"
        border.color: Theme.hairline
    }
    TileCover {
        id: cover
        objectName: "quizCover"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spaceSmall }
        height: parent.height - band.height - Theme.spaceSmall
        radius: Theme.radiusLarge - Theme.spaceSmall
        focusY: 0.3
        source: card.story.cover
    }
    Spinner {
        anchors.centerIn: cover
        visible: card.story.loading
    }
    Column {
        id: band
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        padding: Theme.space
        topPadding: Theme.spaceSmall
        bottomPadding: Theme.spaceLarge
        spacing: Theme.spaceTiny

        TitleText {
            objectName: "quizStoryTitle"
            width: parent.width - 2 * parent.padding
            text: card.story.title
            font.pixelSize: Theme.headingSize
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 2
            elide: Text.ElideRight
            style: Text.Raised
            styleColor: Theme.alpha(Theme.ground, 0.45)
        }
        CaptionText {
            objectName: "quizStoryGenres"
            width: parent.width - 2 * parent.padding
            text: card.story.genres
            color: Theme.text
            font.pixelSize: Theme.smallSize
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }
    // The veil that a dislike lays over the card.
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.alpha("#2E2C3B", 0.8)
        opacity: card.story.grey
        visible: opacity > 0
    }
}
