pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Ending
import Vantorel.Shared
import Vantorel.Ui

Rectangle {
    id: view
    required property FinalStoryUI presenter

    color: Theme.ground

    NumberAnimation {
        target: heading
        property: "arrival"
        running: view.presenter.visible
        from: 0
        to: 1
        duration: 2 * Theme.slow
        easing.type: Easing.OutBack
        onStarted: page.contentY = 0
    }

    Picture {
        id: cover
        width: parent.width
        height: 0.62 * parent.height
        source: view.presenter.cover
        placeholder: Theme.ground
        focusY: 0.25
        opacity: 0.6
    }
    Shade { anchors.fill: cover }

    Flickable {
        id: page
        // Below the back button, so that what scrolls never passes under it.
        anchors { top: back.bottom; bottom: buttons.top; left: parent.left; right: parent.right; bottomMargin: Theme.space }
        contentHeight: Math.max(height, column.y + column.height + Theme.space)
        flickableDirection: Flickable.AutoFlickIfNeeded
        clip: true

        ColumnLayout {
            id: column
            x: Theme.margin
            // Room above for the medal's stars.
            y: Math.max(Theme.spaceWide, (page.height - height) / 2)
            width: parent.width - 2 * x
            spacing: Theme.spaceLarge

            EndingHeading {
                id: heading
                presenter: view.presenter
            }
            BodyText {
                objectName: "storyContinuesSoonText"
                Layout.fillWidth: true
                visible: view.presenter.lastAvailable && !view.presenter.storyComplete
                text: Terms.tr("Ending/all_read") + "\n" + Terms.tr("Ending/continues_soon")
                color: Theme.textSoft
                horizontalAlignment: Text.AlignHCenter
            }
            EndingCards {
                Layout.fillWidth: true
                carousel: view.presenter.carousel
            }
            Card {
                objectName: "storyStats"
                Layout.fillWidth: true
                implicitHeight: stats.height + 2 * stats.y
                visible: view.presenter.stats.length > 0
                radius: Theme.radiusLarge
                color: Theme.glass

                Column {
                    id: stats
                    x: Theme.spaceLarge
                    y: Theme.space
                    width: parent.width - 2 * x
                    spacing: Theme.spaceTiny

                    CaptionText {
                        objectName: "statsTitle"
                        width: stats.width
                        visible: view.presenter.lastAvailable
                        bottomPadding: Theme.spaceTiny
                        text: Terms.tr("Ending/your_stats", {VALUE: view.presenter.storyTitle})
                        color: Theme.textSoft
                        horizontalAlignment: Text.AlignHCenter
                    }
                    Repeater {
                        model: view.presenter.stats

                        StatBar {
                            required property var modelData
                            width: stats.width
                            stat: modelData
                        }
                    }
                }
            }
            TitleText {
                Layout.fillWidth: true
                visible: recommendations.visible
                text: Terms.tr("Ending/read_next")
                font.pixelSize: Theme.headingSize
                horizontalAlignment: Text.AlignHCenter
            }
            Row {
                id: recommendations
                objectName: "recommendationsBlock"
                Layout.alignment: Qt.AlignHCenter
                visible: view.presenter.recommended.length > 0
                spacing: Theme.spaceLarge

                Repeater {
                    model: view.presenter.recommended

                    RecommendedTile {
                        required property int modelData
                        width: 130
                        tiles: view.presenter.tiles
                        storyId: modelData
                        onBackToHome: view.presenter.OnClose()
                    }
                }
            }
        }
    }
    Shade {
        anchors { bottom: page.bottom; left: parent.left; right: parent.right }
        height: Theme.spaceHuge
        visible: !page.atYEnd
    }

    IconButton {
        id: back
        objectName: "closeButtonFirst"
        x: Theme.space
        y: Theme.space
        iconName: view.presenter.lastAvailable ? "close" : "arrow_back"
        onClicked: view.presenter.OnClose()

        BackAction { onTriggered: back.clicked() }
    }
    // Beside the way out, on the cover's sky.
    HeartView {
        anchors { left: back.right; leftMargin: Theme.spaceLarge; verticalCenter: back.verticalCenter }
        hearts: view.presenter.hearts
        heartId: view.presenter.heartId
        shown: view.presenter.heartId !== 0
        size: 26
    }
    CurrencyHeader {
        toolbars: view.presenter.toolbars
        anchors { top: parent.top; right: parent.right; margins: Theme.spaceLarge }
        showsDiamonds: !view.presenter.lastAvailable
    }
    EndingButtons {
        id: buttons
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        presenter: view.presenter
    }
}
