import QtQuick
import QtQuick.Layouts
import Vantorel.Settings
import Vantorel.Ui

// Three cards in turn: are you sure, why, and what happens now.
Item {
    id: view
    required property AccountDeletionUI presenter
    readonly property AccountDeletionPanel form: presenter.deleteForm
    // The steps cross-fade only while the popup is fully shown, so that a new showing starts at its first at once.
    readonly property int stepFade: presenter.opacity < 1 ? 0 : Theme.normal

    Popup {
        objectName: "deleteConfirmationPopup"
        open: view.presenter.step === AccountDeletionUI.DeleteConfirmation
        fadeTime: view.stepFade
        closable: true
        iconName: "delete_forever"
        title: Terms.tr("AccountDeletion/confirm_title")
        message: Terms.tr("AccountDeletion/confirm_text")
        onDismissed: view.presenter.Close()

        PrimaryButton {
            objectName: "confirmDeletion"
            Layout.fillWidth: true
            text: Terms.tr("AccountDeletion/confirm_button")
            onClicked: view.presenter.ShowDeleteForm()
        }
        LabelButton {
            objectName: "keepAccount"
            Layout.fillWidth: true
            text: Terms.tr("AccountDeletion/keep_button")
            onClicked: view.presenter.Close()
        }
    }
    Popup {
        objectName: "deleteForm"
        open: view.presenter.step === AccountDeletionUI.DeleteForm
        fadeTime: view.stepFade
        closable: true
        title: Terms.tr("AccountDeletion/form_title")
        message: Terms.tr("AccountDeletion/form_text")
        onDismissed: view.presenter.Close()

        Connections {
            target: view.form
            function onCleared() { reason.text = "" }
        }
        // A long reason scrolls inside its field, so that the counter and the submit button stay on the screen.
        Flickable {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(reason.implicitHeight, view.height / 3)
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            TextArea.flickable: TextArea {
                id: reason
                objectName: "deletionReason"
                placeholder: Terms.tr("AccountDeletion/form_placeholder")
                onTextChanged: view.form.ValidateInput(text)
            }
        }
        CaptionText {
            objectName: "symbolCounter"
            Layout.alignment: Qt.AlignRight
            text: view.form.symbolCounter
            color: view.form.valid ? Theme.success : Theme.danger
        }
        PrimaryButton {
            objectName: "submitDeletion"
            Layout.fillWidth: true
            enabled: view.form.valid
            text: Terms.tr("AccountDeletion/submit_button")
            onClicked: view.presenter.SubmitDeletionRequest()
        }
    }
    Popup {
        objectName: "afterDeletionPopup"
        open: view.presenter.step === AccountDeletionUI.AfterDeletion
        fadeTime: view.stepFade
        closable: true
        iconName: "drafts"
        title: Terms.tr("AccountDeletion/after_title")
        message: Terms.tr("AccountDeletion/after_text")
        onDismissed: view.presenter.Close()

        PrimaryButton {
            objectName: "afterDeletionDone"
            Layout.fillWidth: true
            text: Terms.tr("AccountDeletion/done_button")
            onClicked: view.presenter.Close()
        }
    }
}
