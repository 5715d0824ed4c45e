import QtQuick
import QtQuick.Layouts
import Vantorel.Shared
import Vantorel.Insights
import Vantorel.Ui

Item {
    id: view
    required property InsightsUI presenter

    PredictionPage {
        anchors.fill: parent
        visible: view.presenter.mainPopup
        insights: view.presenter
    }

    Popup {
        objectName: "previewPopup"
        open: view.presenter.previewPopup
        closable: true
        iconName: view.presenter.previewReady ? "auto_awesome" : "lock"
        title: Terms.tr(view.presenter.previewReady ? "Insights/ready" : "Insights/not_ready")
        message: view.presenter.previewDescription
        onDismissed: view.presenter.ClosePreview()

        RowLayout {
            TitleText {
                Layout.fillWidth: true
                text: view.presenter.previewTitle
                color: Theme.gold
                font.pixelSize: Theme.readingSize
            }
            Hearts { count: view.presenter.previewHearts }
        }
        ProgressBar {
            objectName: "progressSlider"
            Layout.fillWidth: true
            value: view.presenter.previewProgress
            premium: true
        }
        CaptionText {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spaceSmall
            text: Terms.tr(view.presenter.previewReady ? "Insights/ready_text" : "Insights/not_ready_text")
            horizontalAlignment: Text.AlignHCenter
        }
        PrimaryButton {
            objectName: "viewInsight"
            Layout.fillWidth: true
            visible: view.presenter.previewReady
            text: Terms.tr("Insights/view")
            onClicked: view.presenter.ViewButtonPressed()
        }
        PlayButton {
            objectName: "playFromInsights"
            Layout.fillWidth: true
            button: view.presenter.playButton
        }
    }
}
