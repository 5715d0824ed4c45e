import QtQuick
import Vantorel.Choices
import Vantorel.Ui

// What every look of a choice button is made on, the view's own and the templates of the content alike: a template's
// root is one of these. It takes the taps and the keys for its button, and marks the keyboard's focus.
Pressable {
    id: control
    required property ChoiceHandlerButtonWithCost button
    // The corners of the look's outline, which the focus mark follows a little way out.
    property real outlineRadius: Theme.radius
    readonly property bool takesFocus: button.focused && enabled

    function pressesIt(key: int): bool {
        return key === Qt.Key_Return || key === Qt.Key_Enter || key === Qt.Key_Space
    }
    function stepOf(key: int): int {
        if (key === Qt.Key_Up || key === Qt.Key_Left) return -1
        return key === Qt.Key_Down || key === Qt.Key_Right ? 1 : 0
    }

    enabled: button.interactable
    opacity: button.alpha
    onClicked: button.OnClick()
    onTakesFocusChanged: if (takesFocus) forceActiveFocus()
    Component.onCompleted: {
        button.Appeared(control)
        if (takesFocus) forceActiveFocus()
    }

    // Otherwise the keys that turn the page would take Enter and Space from the button.
    Keys.onShortcutOverride: event => event.accepted = control.pressesIt(event.key)
    Keys.onPressed: event => {
        const step = control.stepOf(event.key)
        if (control.pressesIt(event.key)) {
            if (!event.isAutoRepeat) control.button.OnClick()
        } else if (step !== 0) {
            control.button.MoveFocus(step)
        } else {
            return
        }
        event.accepted = true
    }
    Keys.onReleased: event => event.accepted = control.pressesIt(event.key)

    Rectangle {
        objectName: "focusMark"
        anchors { fill: parent; margins: -6 }
        visible: control.activeFocus
        z: 2
        radius: control.outlineRadius + 6
        color: "transparent"
        border { width: 2; color: Theme.rose }

        Rectangle {
            anchors { fill: parent; margins: -3 }
            radius: parent.radius + 3
            color: "transparent"
            border { width: 3; color: Theme.alpha(Theme.lilac, 0.3) }
        }
    }
}
