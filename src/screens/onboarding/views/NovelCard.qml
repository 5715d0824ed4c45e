pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Episode
import Vantorel.Shared
import Vantorel.Ui

// A story that the quiz recommends: its cover, its title, a few lines on it and its tags, the leading tag outlined.
// The best match has an accent outline and a badge. A tap picks it.
Pressable {
    id: card
    // {topMatch, cover, title, description, tags (texts), primaryTag (an index)}
    required property var novel
    // Whether the screen takes taps; the card goes by its name only then.
    property bool taking: true

    objectName: taking ? "novelCard" : ""
    implicitHeight: Math.max(cover.Layout.preferredHeight, texts.implicitHeight) + 2 * Theme.space
    pressedScale: 0.98

    background: Rectangle {
        radius: Theme.radiusLarge
        color: card.down ? Theme.alpha(Theme.surfaceRaised, 0.95) : Theme.alpha(Theme.surface, 0.9)
        border.color: card.novel.topMatch ? "transparent" : Theme.wash

        Rectangle {
            anchors.fill: parent
            visible: card.novel.topMatch
            radius: parent.radius
            color: "transparent"
            border.color: Theme.rose
            border.width: 2
        }
    }

    contentItem: RowLayout {
        spacing: Theme.space

        TileCover {
            id: cover
            Layout.preferredWidth: 104
            Layout.preferredHeight: 156
            Layout.alignment: Qt.AlignTop
            Layout.leftMargin: Theme.space
            Layout.topMargin: Theme.space
            Layout.bottomMargin: Theme.space
            radius: Theme.radiusSmall + 2
            source: card.novel.cover
        }
        ColumnLayout {
            id: texts
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: Theme.space
            Layout.rightMargin: Theme.space
            spacing: Theme.spaceTiny

            Item {
                Layout.fillWidth: true
                Layout.bottomMargin: 2
                implicitHeight: badge.height
                visible: card.novel.topMatch

                TileBadge {
                    id: badge
                    accented: true
                    maximumWidth: parent.width
                    text: Terms.tr("Onboarding/top_match")
                }
            }
            TitleText {
                Layout.fillWidth: true
                text: card.novel.title
                font.pixelSize: Theme.headingSize
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            BodyText {
                Layout.fillWidth: true
                text: card.novel.description
                color: Theme.textSoft
                font.pixelSize: 13
                lineHeight: 1.1
                maximumLineCount: 4
                elide: Text.ElideRight
            }
            Flow {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spaceTiny
                spacing: 6

                Repeater {
                    model: card.novel.tags

                    GenreChip {
                        required property int index
                        required property string modelData

                        tappable: false
                        topMatch: index === card.novel.primaryTag
                        height: 28
                        topInset: 0
                        bottomInset: 0
                        horizontalPadding: 10
                        textSize: Theme.captionSize
                        textColor: topMatch ? Theme.lilac : Theme.textSoft
                        text: modelData
                    }
                }
            }
        }
    }
}
