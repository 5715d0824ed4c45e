import QtQuick
import QtQuick.Layouts
import Vantorel.Ending
import Vantorel.Shared
import Vantorel.Ui

// The ways on from the end screen.
ColumnLayout {
    id: buttons
    required property FinalStoryUI presenter

    spacing: Theme.spaceSmall
    Component.onCompleted: presenter.carousel.SetNextButton(next)

    CaptionText {
        Layout.fillWidth: true
        visible: buttons.presenter.hasNext && buttons.presenter.nextTitle !== ""
        text: Terms.tr("Ending/up_next", {VALUE: buttons.presenter.nextTitle})
        color: Theme.textSoft
        horizontalAlignment: Text.AlignHCenter
    }
    PrimaryButton {
        id: next
        objectName: "unlockNewEpisodeButton"
        Layout.fillWidth: true
        visible: buttons.presenter.hasNext
        iconName: "play_arrow"
        text: Terms.tr("Ending/next_episode")
        onClicked: buttons.presenter.UnlockNewEpisode()

        KeyPrice { price: buttons.presenter.price }
    }
    LabelButton {
        objectName: "restartEpisodeButton"
        Layout.fillWidth: true
        visible: buttons.presenter.hasNext
        iconName: "replay"
        text: Terms.tr("Auto/restart_episode")
        onClicked: buttons.presenter.RestartConfirmation()

        KeyPrice { price: buttons.presenter.restartPrice }
    }
    PrimaryButton {
        objectName: "backToLibraryButton"
        Layout.fillWidth: true
        visible: !buttons.presenter.hasNext
        text: Terms.tr("Ending/back_to_library")
        onClicked: buttons.presenter.OnClose()
    }
    RowLayout {
        visible: buttons.presenter.lastAvailable
        spacing: Theme.spaceSmall

        SecondaryButton {
            objectName: "restartBigButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            iconName: "replay"
            text: Terms.tr("Ending/restart")
            onClicked: buttons.presenter.RestartCompletedNovel()

            KeyPrice { price: buttons.presenter.restartPrice }
        }
        SecondaryButton {
            objectName: "viewStatsButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            visible: buttons.presenter.storyComplete && buttons.presenter.hasStats
            iconName: "equalizer"
            text: Terms.tr("Ending/view_stats")
            onClicked: buttons.presenter.ShowStatsPressed()
        }
    }
}
