import QtQuick
import Vantorel.Leagues
import Vantorel.Ui

// The league of the new week at the head of a week's result: its large icon in a glow of its colour, and below it its
// name beside its small icon.
Column {
    id: crest
    required property var page

    spacing: Theme.spaceSmall

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 136
        height: 128

        Rectangle {
            anchors.centerIn: parent
            width: 128
            height: width
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.alpha(crest.page.leagueColor, 0.28) }
                GradientStop { position: 1; color: Theme.alpha(crest.page.leagueColor, 0.02) }
            }
        }
        Sprite {
            objectName: "leagueBlockIcon"
            anchors.centerIn: parent
            visible: crest.page.leagueBlockIcon !== ""
            size: 112
            source: visible ? "image://content/" + crest.page.leagueBlockIcon : ""
        }
        Icon {
            anchors.centerIn: parent
            visible: crest.page.leagueBlockIcon === ""
            name: "emoji_events"
            size: 72
            color: crest.page.leagueColor
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spaceTiny + 2

        Sprite {
            objectName: "leagueIcon"
            anchors.verticalCenter: parent.verticalCenter
            visible: crest.page.leagueIcon !== ""
            size: 20
            source: visible ? "image://content/" + crest.page.leagueIcon : ""
        }
        CaptionText {
            objectName: "leagueText"
            anchors.verticalCenter: parent.verticalCenter
            text: Terms.upper(crest.page.leagueText)
            color: crest.page.leagueColor
            font { pixelSize: Theme.smallSize; weight: Font.Bold; letterSpacing: 1.2 }
            wrapMode: Text.NoWrap
        }
    }
}
