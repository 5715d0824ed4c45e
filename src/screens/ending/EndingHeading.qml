pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Ending
import Vantorel.Ui

// The laurels of the end screen: a medal that bursts in, what was finished, and how far the story has come.
ColumnLayout {
    id: heading
    required property FinalStoryUI presenter
    // From 0 to 1 as the screen opens.
    property real arrival: 1

    spacing: Theme.spaceTiny

    Item {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.spaceSmall
        implicitWidth: 56
        implicitHeight: 56

        Repeater {
            model: 12

            Icon {
                required property int index
                readonly property real angle: index * Math.PI / 6 + 0.26
                readonly property real reach: (index % 2 ? 62 : 48) * heading.arrival

                x: 28 + 1.7 * reach * Math.cos(angle) - size / 2
                y: 24 + 0.7 * reach * Math.sin(angle) - size / 2
                name: "star"
                size: 6 + 3 * (index % 3)
                color: Theme.gold
                opacity: (index % 2 ? 0.5 : 0.9) * heading.arrival
                rotation: 120 * heading.arrival + 20 * index
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            scale: heading.arrival
            gradient: AccentGradient { premium: true }

            Icon {
                anchors.centerIn: parent
                name: heading.presenter.storyComplete ? "favorite" : "check"
                color: Theme.textOnAccent
                size: 30
            }
        }
    }
    TitleText {
        objectName: "episodeCompletedText"
        Layout.fillWidth: true
        text: Terms.tr(heading.presenter.storyComplete ? "Auto/story_completed" : "Auto/episode-completed")
        font.pixelSize: Theme.displaySize - 4
        horizontalAlignment: Text.AlignHCenter
    }
    BodyText {
        Layout.fillWidth: true
        text: heading.presenter.storyComplete ? heading.presenter.storyTitle : heading.presenter.episodeTitle
        color: Theme.gold
        font.family: Theme.serif
        font.pixelSize: Theme.readingSize
        horizontalAlignment: Text.AlignHCenter
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.spaceTiny
        visible: heading.presenter.partOfNovel !== ""
        spacing: Theme.space

        ProgressBar {
            implicitWidth: 120
            value: heading.presenter.storyProgress * heading.arrival
            animated: false
            premium: true
        }
        BodyText {
            objectName: "partOfNovel"
            text: RichText.ToStyled(heading.presenter.partOfNovel, Theme.smallSize)
            textFormat: Text.StyledText
            color: Theme.textSoft
            font.pixelSize: Theme.smallSize
        }
    }
}
