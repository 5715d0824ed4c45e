pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Insights
import Vantorel.Ui

// The insights' main page: one prediction under the night sky, and a button for each insight of the story.
Item {
    id: page
    objectName: "mainPopup"
    required property InsightsUI insights

    Picture {
        anchors.fill: parent
        source: "image://content/Interface/insights"
        placeholder: Theme.ground
    }
    Shade { anchors.fill: parent }

    Flickable {
        anchors { fill: parent; topMargin: back.y + back.height; bottomMargin: parent.height - pages.y }
        contentHeight: Math.max(height, reading.height + 2 * Theme.spaceWide)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Card {
            x: Theme.margin
            y: parent.height - height - Theme.spaceSmall
            width: page.width - 2 * x
            height: reading.height + 2 * Theme.margin
            radius: Theme.radiusLarge
            color: Theme.alpha(Theme.ground, 0.88)
            border.color: Theme.alpha(Theme.gold, 0.5)

            Column {
                id: reading
                x: Theme.spaceWide
                y: Theme.margin
                width: parent.width - 2 * x
                spacing: Theme.space

                CaptionText {
                    width: parent.width
                    text: Terms.upper(page.insights.insightTitle)
                    color: Theme.gold
                    font.letterSpacing: 2
                    horizontalAlignment: Text.AlignHCenter
                }
                TitleText {
                    width: parent.width
                    text: page.insights.predictionTitle
                    horizontalAlignment: Text.AlignHCenter
                }
                Hearts {
                    anchors.horizontalCenter: parent.horizontalCenter
                    count: page.insights.hearts
                }
                MarkupText {
                    objectName: "predictionText"
                    width: parent.width
                    markup: page.insights.predictionText
                    color: Theme.textSoft
                    lineHeight: 1.25
                }
            }
        }
    }

    Flow {
        id: pages
        x: Theme.margin
        y: parent.height - height - Theme.spaceWide
        width: parent.width - 2 * x
        topPadding: Theme.spaceSmall
        spacing: Theme.spaceSmall

        Repeater {
            id: buttons
            model: page.insights.pages

            SecondaryButton {
                required property int index
                required property var modelData

                objectName: "insightPage"
                width: buttons.count > 1 ? (pages.width - pages.spacing) / 2 : pages.width
                text: modelData.title
                textSize: Theme.smallSize
                maximumLineCount: 2
                textColor: modelData.selected ? Theme.gold : Theme.textSoft
                iconName: modelData.locked ? "lock" : ""
                onClicked: Qt.callLater(page.insights.PageClicked, index)
            }
        }
    }

    IconButton {
        id: back
        objectName: "closeInsights"
        x: Theme.spaceLarge
        y: Theme.spaceLarge
        iconName: "arrow_back"
        onClicked: page.insights.Back()

        BackAction { onTriggered: back.clicked() }
    }
}
