import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// A card in the middle of the dimmed screen: an emblem, a title and a message, each optional, then its children in a column.
Item {
    id: popup
    // Leave it alone in the view of a managed UI, which fades as a whole.
    property bool open: true
    property string iconName
    property alias title: title.text
    property alias message: message.text
    // Gives it a close button, and lets a tap beside it dismiss it.
    property bool closable: false
    property int fadeTime: Theme.normal
    default property alias content: column.data
    signal dismissed

    anchors.fill: parent
    opacity: open ? 1 : 0
    visible: opacity > 0

    Behavior on opacity {
        NumberAnimation { duration: popup.fadeTime }
    }

    Scrim { onTapped: if (popup.closable && popup.open) popup.dismissed() }
    // One that cannot be dismissed still keeps the back key from what lies behind it.
    BackAction {
        active: popup.open
        onTriggered: if (popup.closable) popup.dismissed()
    }
    Card {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spaceHuge
        height: column.height + 2 * Theme.spaceWide + Theme.spaceTiny
        radius: Theme.radiusLarge
        border.color: Theme.hairline
        scale: popup.visible && popup.open ? 1 : 0.94
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.surfaceRaised }
            GradientStop { position: 1; color: Theme.surface }
        }

        Behavior on scale {
            NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic }
        }

        InputBlocker {}
        ColumnLayout {
            id: column
            x: Theme.spaceWide
            y: Theme.spaceWide + Theme.spaceTiny
            width: parent.width - 2 * x
            spacing: Theme.space

            Emblem {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: Theme.spaceTiny
                visible: iconName !== ""
                iconName: popup.iconName
            }
            TitleText {
                id: title
                objectName: "popupTitle"
                Layout.fillWidth: true
                visible: text !== ""
                leftPadding: popup.closable && popup.iconName === "" ? Theme.spaceWide : 0
                rightPadding: leftPadding
                horizontalAlignment: Text.AlignHCenter
            }
            BodyText {
                id: message
                objectName: "popupMessage"
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.spaceSmall
                visible: text !== ""
                color: Theme.textSoft
                lineHeight: 1.15
                horizontalAlignment: Text.AlignHCenter
            }
        }
        IconButton {
            objectName: "close"
            anchors { top: parent.top; right: parent.right; margins: Theme.spaceSmall }
            visible: popup.closable
            floating: false
            iconName: "close"
            iconColor: Theme.textMuted
            onClicked: popup.dismissed()
        }
    }
    InputBlocker { enabled: !popup.open }
}
