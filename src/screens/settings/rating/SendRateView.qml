pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Settings
import Vantorel.Ui

// Five stars to pick from and a send; after a low rating, a word of regret and a way to tell support why.
Item {
    id: view
    required property SendRate presenter
    // The steps cross-fade only while the popup is fully shown, so that a new showing starts at its first at once.
    readonly property int stepFade: presenter.opacity < 1 ? 0 : Theme.normal

    Popup {
        objectName: "ratePanel"
        open: !view.presenter.whySoLow
        fadeTime: view.stepFade
        closable: true
        title: Terms.tr("SendRate/title")
        message: Terms.tr("SendRate/text")
        onDismissed: view.presenter.Skip()

        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.spaceSmall

            Repeater {
                model: view.presenter.maxStars

                Pressable {
                    required property int index
                    readonly property bool lit: index < view.presenter.starValue

                    objectName: "rateStar"
                    pressedScale: 0.85
                    onClicked: view.presenter.SetStarValue(index + 1)

                    Icon {
                        anchors.centerIn: parent
                        name: parent.lit ? "star" : "star_border"
                        size: 40
                        color: parent.lit ? Theme.gold : Theme.textFaint
                    }
                }
            }
        }
        PrimaryButton {
            objectName: "sendRate"
            Layout.fillWidth: true
            enabled: view.presenter.starValue > 0
            text: Terms.tr("SendRate/send_button")
            onClicked: view.presenter.SendMaxRate()
        }
    }
    Popup {
        objectName: "whySoLowPanel"
        open: view.presenter.whySoLow
        fadeTime: view.stepFade
        closable: true
        iconName: "sentiment_dissatisfied"
        title: Terms.tr("SendRate/low_title")
        message: Terms.tr("SendRate/low_text")
        onDismissed: view.presenter.OnCloseButtonClick()

        PrimaryButton {
            objectName: "writeToSupport"
            Layout.fillWidth: true
            text: Terms.tr("SendRate/write_button")
            onClicked: view.presenter.WriteToSupport()
        }
        LabelButton {
            objectName: "backToStory"
            Layout.fillWidth: true
            text: Terms.tr("SendRate/back_button")
            onClicked: view.presenter.OnCloseButtonClick()
        }
    }
}
