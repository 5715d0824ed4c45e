import QtQuick
import QtQuick.Layouts
import Vantorel.Ui
import Vantorel.Episode
import Vantorel.Shared

Popup {
    id: view
    required property RestartConfirmationPanel presenter

    iconName: "replay"
    title: presenter.notifying ? "" : Terms.tr("Episode/restart")
    message: presenter.message
    closable: true
    onDismissed: presenter.Cancel()

    PrimaryButton {
        objectName: "restartEpisode"
        Layout.fillWidth: true
        visible: !view.presenter.notifying
        text: `${Terms.tr("Auto/episode_n")} ${view.presenter.episodeNumber}`
        onClicked: view.presenter.ConfirmEpisode()

        KeyPrice { price: view.presenter.price }
    }
    SecondaryButton {
        objectName: "restartStory"
        Layout.fillWidth: true
        visible: !view.presenter.notifying
        text: Terms.tr("Episode/whole_story")
        onClicked: view.presenter.ConfirmNovel()
    }
    CaptionText {
        Layout.fillWidth: true
        visible: view.presenter.warnsOfInsights
        text: Terms.tr("Episode/restart_resets_insights")
        horizontalAlignment: Text.AlignHCenter
    }
}
