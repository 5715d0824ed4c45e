pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Playback
import Vantorel.Ui

// The story so far, on the night ground and in the reader's own font: each line under its speaker's name, narration
// softer, and each choice as a card of its options with the one taken marked. It opens at the newest line.
Rectangle {
    id: view
    required property BacklogUI presenter

    color: Theme.ground

    FontChanger {
        id: reading
        settings: view.presenter.fontSettings
        defaultFont: Theme.sans
        defaultSize: Theme.readingSize
        fontSizes: [Theme.bodySize, Theme.readingSize, Theme.headingSize, Theme.titleSize]
    }

    ListView {
        id: list
        objectName: "backlogList"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        clip: true
        // Stops short of the foot, since a view at its end keeps no margin below the newest line.
        anchors.bottomMargin: Theme.spaceWide
        topMargin: Theme.spaceWide
        spacing: Theme.spaceWide
        model: view.presenter.entries
        readonly property bool open: view.presenter.visible

        // Rows of other heights than those guessed may move the end once they are laid out.
        function toNewest() {
            positionViewAtEnd()
            Qt.callLater(positionViewAtEnd)
        }

        // Every opening starts at the newest line, and whoever reads it keeps it in sight when another comes.
        onOpenChanged: if (open) toNewest()
        onCountChanged: if (open && atYEnd) Qt.callLater(positionViewAtEnd)
        Component.onCompleted: toNewest()

        delegate: Item {
            id: entry
            required property string speaker
            required property string markup
            required property var options
            readonly property bool isChoice: options.length > 0

            x: Theme.margin
            width: list.width - 2 * Theme.margin
            height: isChoice ? choiceCard.height : line.height

            Column {
                id: line
                objectName: "backlogLine"
                width: parent.width
                visible: !entry.isChoice
                spacing: Theme.spaceTiny

                TitleText {
                    width: parent.width
                    visible: entry.speaker !== ""
                    text: entry.speaker
                    color: Theme.rose
                    font.pixelSize: Theme.bodySize
                    lineHeight: 1
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
                MarkupText {
                    width: parent.width
                    markup: entry.markup
                    color: entry.speaker !== "" ? Theme.text : Theme.textSoft
                    font.family: reading.font
                    font.pixelSize: reading.size
                    lineHeight: 1.15
                }
            }
            Card {
                id: choiceCard
                objectName: "backlogChoice"
                width: parent.width
                height: optionColumn.height + 2 * Theme.spaceLarge
                visible: entry.isChoice
                color: Theme.alpha(Theme.surface, 0.7)
                border.color: Theme.alpha(Theme.violet, 0.35)

                ColumnLayout {
                    id: optionColumn
                    x: Theme.spaceLarge
                    y: Theme.spaceLarge
                    width: parent.width - 2 * x
                    spacing: Theme.spaceSmall

                    RowLayout {
                        spacing: Theme.spaceSmall

                        Icon {
                            name: "alt_route"
                            color: Theme.violet
                            size: Theme.smallSize + 2
                        }
                        CaptionText {
                            text: Terms.tr("Playback/backlog_choice")
                            color: Theme.violet
                            font.weight: Font.DemiBold
                            font.letterSpacing: 0.6
                        }
                    }
                    Repeater {
                        model: entry.options

                        RowLayout {
                            id: option
                            required property var modelData
                            readonly property bool chosen: modelData.chosen

                            Layout.fillWidth: true
                            spacing: Theme.space

                            Icon {
                                Layout.alignment: Qt.AlignTop
                                name: option.chosen ? "check_circle" : "radio_button_unchecked"
                                color: option.chosen ? Theme.rose : Theme.textFaint
                                size: Theme.iconSize - 4
                            }
                            MarkupText {
                                objectName: option.chosen ? "backlogChosen" : ""
                                Layout.fillWidth: true
                                markup: option.modelData.summary
                                color: option.chosen ? Theme.text : Theme.textMuted
                                font.family: reading.font
                                font.pixelSize: Math.max(Theme.bodySize, reading.size - 2)
                                font.weight: option.chosen ? Font.DemiBold : Font.Normal
                            }
                        }
                    }
                }
            }
        }
    }
    // The lines pass softly under the bar.
    Shade {
        anchors { left: parent.left; right: parent.right; top: bar.bottom }
        height: Theme.spaceWide
        fromTop: true
    }
    Rectangle {
        objectName: "backlogScrollMark"
        x: parent.width - width - Theme.spaceTiny
        y: list.y + list.visibleArea.yPosition * list.height
        width: 3
        height: list.visibleArea.heightRatio * list.height
        radius: width / 2
        color: Theme.alpha(Theme.lilac, 0.45)
        visible: list.visibleArea.heightRatio < 1
    }
    ListStatus {
        anchors.centerIn: list
        empty: list.count === 0
        emptyText: Terms.tr("Playback/backlog_empty")
        emptyIcon: "auto_stories"
    }

    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; leftMargin: Theme.margin; rightMargin: Theme.spaceSmall }
        height: 64
        spacing: Theme.space

        Icon {
            name: "auto_stories"
            color: Theme.lilac
        }
        TitleText {
            objectName: "backlogTitle"
            Layout.fillWidth: true
            text: Terms.tr("Playback/backlog_title")
            font.pixelSize: Theme.headingSize
            lineHeight: 1
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        IconButton {
            id: close
            objectName: "closeBacklog"
            floating: false
            iconName: "close"
            onClicked: view.presenter.Hide()

            BackAction { onTriggered: close.clicked() }
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: bar.bottom }
        height: 1
        color: Theme.hairline
    }
}
