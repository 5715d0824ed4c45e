import QtQuick
import QtQuick.Layouts
import Vantorel.Profile
import Vantorel.Ui

// Where the bio is written: a few lines, a count of what they hold, and a save that waits for enough of them.
Popup {
    id: dialog
    required property ProfileBioEditor bio

    objectName: "bioPopup"
    open: bio.open
    title: Terms.tr("Customize/bio_title")
    message: Terms.tr("Customize/bio_hint")
    closable: true
    onDismissed: bio.Close()

    Connections {
        target: dialog.bio
        function onDraftChanged() { input.text = dialog.bio.draft }
        function onFocusRequested() { input.forceActiveFocus() }
    }
    TextArea {
        id: input
        objectName: "bioInputField"
        Layout.fillWidth: true
        placeholder: Terms.tr("Customize/bio_placeholder")
        // The input holds no more than the bio may: what goes beyond is cut at once.
        onTextChanged: {
            if (length > dialog.bio.maxLength)
                remove(dialog.bio.FittingLength(text), length)
            else
                dialog.bio.UpdateBioValidation(text)
        }
    }
    CaptionText {
        objectName: "bioCharacterCounter"
        Layout.alignment: Qt.AlignRight
        text: dialog.bio.counterText
        color: dialog.bio.counterColor
    }
    PrimaryButton {
        objectName: "bioSaveButton"
        Layout.fillWidth: true
        enabled: dialog.bio.valid
        text: Terms.tr("Customize/save")
        onClicked: dialog.bio.SaveBio()
    }
}
