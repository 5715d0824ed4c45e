import QtQuick
import Vantorel.Ui

Item {
    id: view
    required property VariableInputPanel presenter
    readonly property int longestText: 20
    // While the phone's keyboard is open the form stands above it.
    property real lift: dock.lift

    Behavior on lift {
        NumberAnimation { duration: Theme.keyboard; easing.type: Easing.OutQuad }
    }

    onEnabledChanged: if (enabled) field.forceActiveFocus()
    Component.onCompleted: field.forceActiveFocus()

    DockToKeyboard { id: dock }
    Card {
        objectName: "inputForm"
        x: Theme.spaceLarge
        y: parent.height - height - Theme.spaceWide - view.lift
        width: parent.width - 2 * x
        height: form.height + 2 * form.y
        radius: Theme.radiusLarge
        border.color: Theme.hairline

        InputBlocker {}
        Column {
            id: form
            x: Theme.margin
            y: Theme.spaceWide
            width: parent.width - 2 * x
            spacing: Theme.spaceLarge

            MarkupText {
                width: parent.width
                markup: view.presenter.summary
                font.family: Theme.serif
                font.pixelSize: Theme.headingSize
                horizontalAlignment: Text.AlignHCenter
            }
            TextField {
                id: field
                objectName: "inputField"
                width: parent.width
                text: view.presenter.text
                maximumLength: view.longestText
                horizontalAlignment: TextInput.AlignHCenter
                onActiveFocusChanged: if (activeFocus) selectAll()
                onTextEdited: view.presenter.HandleInputChanged(text)
                onAccepted: view.presenter.Submit()
            }
            PrimaryButton {
                objectName: "submit"
                width: parent.width
                enabled: view.presenter.canSubmit
                text: Terms.tr("Common/confirm")
                onClicked: view.presenter.Submit()
            }
        }
    }
}
