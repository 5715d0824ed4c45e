import QtQuick
import QtQuick.Layouts
import Vantorel.Comments
import Vantorel.Ui

// Where a comment or a reply is written, at the foot of its page and above the soft keyboard while that is open.
// Closed, it is a placeholder that asks to be opened, which a player who has not signed in is asked to do first.
Rectangle {
    id: row
    required property EnterCommentView input
    property string placeholder
    property alias fieldName: field.objectName
    property alias sendName: send.objectName
    property alias placeholderName: closed.objectName
    // How far it stands above its place, out of the keyboard's way.
    readonly property alias lift: dock.lift
    signal openPressed
    signal sendPressed

    implicitHeight: content.implicitHeight + 2 * Theme.space
    color: Theme.surface
    transform: Translate {
        y: -dock.lift

        Behavior on y {
            NumberAnimation { duration: Theme.keyboard; easing.type: Easing.OutQuad }
        }
    }

    DockToKeyboard { id: dock }
    Connections {
        target: row.input
        function onTextSet() { field.text = row.input.text }
        function onFocusRequested() { field.forceActiveFocus() }
    }
    Rectangle {
        width: parent.width
        height: 1
        color: Theme.hairline
    }
    ColumnLayout {
        id: content
        x: Theme.margin
        y: Theme.space
        width: parent.width - 2 * x
        spacing: Theme.spaceTiny

        Pressable {
            id: closed
            Layout.fillWidth: true
            visible: !row.input.open
            implicitHeight: Theme.buttonHeight - 4
            pressedScale: 0.98
            onClicked: row.openPressed()

            background: Rectangle {
                radius: height / 2
                color: Theme.alpha(Theme.ground, 0.7)
                border.color: Theme.hairline
            }
            contentItem: RowLayout {
                spacing: Theme.space

                Icon {
                    Layout.leftMargin: Theme.spaceLarge
                    name: "edit"
                    color: Theme.textMuted
                    size: Theme.iconSize - 4
                }
                BodyText {
                    Layout.fillWidth: true
                    text: row.placeholder
                    color: Theme.textFaint
                    elide: Text.ElideRight
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: row.input.open
            spacing: Theme.spaceSmall

            EmojiTextField {
                id: field
                Layout.fillWidth: true
                implicitHeight: Theme.buttonHeight - 4
                maximumLength: row.input.maxLength
                placeholderText: row.placeholder
                onTextEdited: row.input.UpdateView(text)
                onAccepted: if (row.input.canSend) row.sendPressed()
            }
            Pressable {
                id: send
                readonly property Gradient accent: AccentGradient {}

                enabled: row.input.canSend
                pressedScale: 0.9
                onClicked: row.sendPressed()

                // The accent only once there is something to send.
                background: Rectangle {
                    radius: height / 2
                    color: Theme.surfaceRaised
                    gradient: send.enabled ? send.accent : null
                }
                Icon {
                    anchors.centerIn: parent
                    name: "send"
                    color: send.enabled ? Theme.textOnAccent : Theme.textMuted
                    size: Theme.iconSize - 2
                }
            }
        }
        CaptionText {
            objectName: field.objectName + "Counter"
            Layout.alignment: Qt.AlignRight
            visible: row.input.open
            text: row.input.counter
            color: row.input.text.length >= row.input.maxLength ? Theme.rose : Theme.textFaint
        }
    }
}
