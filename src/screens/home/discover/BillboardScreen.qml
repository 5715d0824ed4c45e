import QtQuick
import Vantorel.Ui

// One story on the billboard: its cover, with the title over a gradient.
Item {
    id: screen
    required property var story
    property bool down: false

    Picture {
        anchors.fill: parent
        source: screen.story.cover
        placeholder: Theme.ground
        focusY: 0.55
        opacity: screen.down ? 0.85 : 1
    }
    Shade {
        width: parent.width
        height: 140
        fromTop: true
    }
    Shade {
        anchors { bottom: parent.bottom; bottomMargin: -1 }
        width: parent.width
        height: 220
    }
    Column {
        anchors { bottom: parent.bottom; bottomMargin: Theme.spaceWide }
        x: Theme.spaceWide
        width: parent.width - 2 * x
        spacing: Theme.spaceSmall

        CaptionText {
            objectName: screen.story.isComingSoon ? "comingSoonMarker" : ""
            width: parent.width
            text: Terms.upper(Terms.tr(screen.story.isComingSoon ? "Home/coming_soon" : "Home/featured"))
            color: Theme.gold
            font { letterSpacing: 2; weight: Font.DemiBold }
            horizontalAlignment: Text.AlignHCenter
        }
        TitleText {
            width: parent.width
            text: screen.story.title
            font.pixelSize: Theme.displaySize
            horizontalAlignment: Text.AlignHCenter
        }
        BodyText {
            width: parent.width
            text: screen.story.genres.map(term => Terms.tr(term)).join("  ·  ")
            color: Theme.textSoft
            font.pixelSize: Theme.smallSize
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
