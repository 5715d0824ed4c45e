import QtQuick
import QtQuick.Layouts
import Vantorel.StartPopups
import Vantorel.Ui

Item {
    id: view
    required property RateUsPopup presenter

    Sheet {
        objectName: "rateUsSheet"
        panel: view.presenter.bottomSheet
        title: Terms.tr("Auto/rate_us_google_play")
        onDismissed: view.presenter.Dismiss()

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.spaceTiny

            Repeater {
                model: 5

                Icon {
                    required property int index
                    name: "star"
                    size: 36
                    color: Theme.alpha(Theme.gold, 0.55 + 0.09 * index)
                }
            }
        }
        BodyText {
            objectName: "rateUsText"
            Layout.fillWidth: true
            text: Terms.tr("Auto/rate_us_description")
            color: Theme.textSoft
            horizontalAlignment: Text.AlignHCenter
        }
        PrimaryButton {
            objectName: "rateNow"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceSmall
            text: Terms.tr("Auto/rate_now")
            onClicked: view.presenter.RateNow()
        }
        LabelButton {
            objectName: "maybeLater"
            Layout.fillWidth: true
            text: Terms.tr("Auto/maybe_later")
            onClicked: view.presenter.Dismiss()
        }
    }
}
