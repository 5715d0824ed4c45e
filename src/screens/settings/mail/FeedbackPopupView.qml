import QtQuick
import QtQuick.Layouts
import Vantorel.Settings
import Vantorel.Ui

// Where the player leaves an address for the answer to their feedback.
Item {
    id: view
    required property FeedbackPopup presenter

    Popup {
        objectName: "feedbackPopup"
        closable: true
        iconName: "feedback"
        title: Terms.tr("Feedback/title")
        message: Terms.tr("Feedback/text")
        onDismissed: view.presenter.OnCloseButtonClick()

        Connections {
            target: view.presenter
            function onCleared() { address.text = "" }
        }
        TextField {
            id: address
            objectName: "feedbackEmail"
            Layout.fillWidth: true
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            placeholderText: Terms.tr("Feedback/email_placeholder")
            onTextChanged: view.presenter.SetAddress(text)
        }
        PrimaryButton {
            objectName: "processButton"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceSmall
            enabled: view.presenter.addressValid
            text: Terms.tr("Feedback/write_button")
            onClicked: view.presenter.OnMailButtonClick()
        }
        LabelButton {
            objectName: "feedbackLater"
            Layout.fillWidth: true
            text: Terms.tr("Feedback/later_button")
            onClicked: view.presenter.OnMaybeLaterClick()
        }
    }
}
