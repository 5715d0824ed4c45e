import QtQuick
import QtQuick.Layouts
import Vantorel.Ui
import Vantorel.Episode
import Vantorel.Shared

// The episode's progress over the play and restart buttons. A story read to its end offers only the restart.
Column {
    id: controls
    required property EpisodeScreenUI presenter
    readonly property bool complete: !presenter.startButton.shown

    spacing: Theme.spaceLarge

    ProgressBar {
        objectName: "episodeProgress"
        width: parent.width
        height: 4
        visible: !controls.presenter.details.comingSoon
        value: controls.presenter.progress
        premium: controls.complete
    }
    BodyText {
        objectName: "storyComplete"
        width: parent.width
        visible: controls.complete
        text: Terms.tr("Episode/all_read")
        color: Theme.gold
        font.pixelSize: Theme.smallSize
        horizontalAlignment: Text.AlignHCenter
    }
    RowLayout {
        width: parent.width
        spacing: Theme.space

        PlayButton {
            Layout.fillWidth: true
            button: controls.presenter.startButton
        }
        IconButton {
            objectName: "restart"
            Layout.preferredWidth: Theme.buttonHeight
            Layout.preferredHeight: Theme.buttonHeight
            visible: controls.presenter.details.canRestart && !controls.complete
            iconName: "replay"
            onClicked: controls.presenter.OnClickRestart()
        }
        PrimaryButton {
            objectName: "restart"
            Layout.fillWidth: true
            visible: controls.complete
            iconName: "replay"
            text: Terms.tr("Episode/restart")
            onClicked: controls.presenter.OnClickRestart()
        }
    }
}
