import QtQuick
import QtQuick.Layouts
import Vantorel.Ui
import Vantorel.Shared

// A small cover beside its texts: a row of a ranking, or the card of a story to go on with.
Item {
    id: look
    required property StoryPreviewButton presenter
    property int number
    readonly property bool resumes: presenter.kind === "MyStories"

    implicitHeight: resumes ? 104 : 96

    Card {
        anchors.fill: parent
        visible: look.resumes
    }
    RowLayout {
        anchors { fill: parent; margins: look.resumes ? Theme.spaceSmall : Theme.spaceTiny }
        spacing: Theme.space

        TitleText {
            objectName: "rank"
            Layout.preferredWidth: 28
            visible: look.number > 0 && !look.resumes
            text: look.number
            color: look.number <= 3 ? Theme.gold : Theme.textFaint
            font.family: Theme.sans
            font.pixelSize: Theme.headingSize
            font.weight: Font.ExtraBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
        }
        TileCover {
            Layout.preferredWidth: 64
            Layout.fillHeight: true
            radius: Theme.radiusSmall
            source: look.presenter.cover
        }
        ColumnLayout {
            spacing: Theme.spaceTiny

            TileTitle {
                Layout.fillWidth: true
                text: look.presenter.title
                font.pixelSize: look.resumes ? Theme.bodySize : Theme.readingSize
            }
            CaptionText {
                Layout.fillWidth: true
                text: look.presenter.genres
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
            MarkupText {
                visible: look.resumes
                markup: look.presenter.progress
                color: Theme.textSoft
                font.pixelSize: Theme.captionSize
                font.weight: Font.DemiBold
            }
            Row {
                visible: !look.resumes && look.presenter.likes !== ""
                spacing: Theme.spaceTiny

                Icon { name: "favorite"; color: Theme.rose; size: 14 }
                CaptionText { text: look.presenter.likes; color: Theme.textSoft }
            }
        }
        Emblem {
            Layout.preferredWidth: 34
            Layout.preferredHeight: 34
            Layout.rightMargin: Theme.spaceTiny
            visible: look.resumes
            iconName: "play_arrow"
        }
    }
}
