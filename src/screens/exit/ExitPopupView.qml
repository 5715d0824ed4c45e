pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Shared
import Vantorel.Exit
import Vantorel.Ui

Item {
    id: view
    required property ExitPopup presenter

    Popup {
        title: view.presenter.novelTitleText
        closable: true
        onDismissed: view.presenter.Close()

        RowLayout {
            MarkupText {
                objectName: "episodeText"
                Layout.fillWidth: true
                markup: view.presenter.episodeText
                font.pixelSize: Theme.smallSize
            }
            Icon { name: "schedule"; size: Theme.bodySize; color: Theme.textMuted }
            CaptionText {
                objectName: "minutesLeftText"
                text: view.presenter.minutesLeftText
                font.pixelSize: Theme.smallSize
            }
        }
        ProgressBar {
            Layout.fillWidth: true
            value: view.presenter.progress
        }
        CaptionText {
            Layout.topMargin: Theme.spaceSmall
            visible: tiles.count > 0
            text: Terms.tr("Exit/other_stories")
        }
        Row {
            id: row
            Layout.fillWidth: true
            spacing: Theme.space

            Repeater {
                id: tiles
                // The tiles go with the popup, and come anew with it.
                model: view.visible ? view.presenter.storyPreviews : []

                RecommendedTile {
                    required property int modelData

                    width: (view.width - 2 * (Theme.spaceHuge + Theme.spaceWide) - row.spacing) / 2
                    tiles: view.presenter.tiles
                    storyId: modelData
                    onBackToHome: view.presenter.BackToHome()
                }
            }
        }
        PrimaryButton {
            objectName: "keepReading"
            Layout.fillWidth: true
            text: Terms.tr("Exit/keep_reading")
            onClicked: view.presenter.Close()
        }
        SecondaryButton {
            objectName: "quit"
            Layout.fillWidth: true
            text: Terms.tr("Exit/leave")
            onClicked: view.presenter.Quit()
        }
    }
}
