import QtQuick
import QtQuick.Layouts
import Vantorel.Ui
import Vantorel.Shared

Popup {
    id: view
    required property StatsUI presenter

    title: Terms.tr("Episode/stats_of", {VALUE: presenter.storyTitle})
    closable: !presenter.locked
    onDismissed: presenter.Hide()

    Repeater {
        model: view.presenter.stats

        StatBar {
            required property var modelData

            Layout.fillWidth: true
            stat: modelData
        }
    }
    PlayButton {
        objectName: "playFromStats"
        Layout.fillWidth: true
        Layout.topMargin: Theme.space
        enabled: !view.presenter.locked
        button: view.presenter.startButton
    }
}
