import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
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
    T.TextArea {
        id: input
        objectName: "bioInputField"
        Layout.fillWidth: true
        implicitHeight: Math.max(112, contentHeight + topPadding + bottomPadding)
        padding: Theme.space
        color: Theme.text
        selectionColor: Theme.lilac
        selectedTextColor: Theme.textOnAccent
        font.family: Theme.sans
        font.pixelSize: Theme.bodySize
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        // The input holds no more than the bio may: what goes beyond is cut at once.
        onTextChanged: {
            if (length > dialog.bio.maxLength)
                remove(dialog.bio.FittingLength(text), length)
            else
                dialog.bio.UpdateBioValidation(text)
        }

        background: Rectangle {
            radius: Theme.radius
            color: Theme.alpha(Theme.ground, 0.7)
            border.color: input.activeFocus ? Theme.lilac : Theme.hairline

            BodyText {
                x: input.leftPadding
                y: input.topPadding
                width: parent.width - 2 * x
                visible: input.text === ""
                text: Terms.tr("Customize/bio_placeholder")
                color: Theme.textFaint
            }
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
