import QtQuick
import Vantorel.Ui
import Vantorel.Episode

// The content warning. It leaves the rest of the screen in reach.
Card {
    id: card
    property bool open
    signal dismissed

    objectName: "disclaimer"
    height: texts.height + 2 * texts.y
    border.color: Theme.alpha(Theme.gold, 0.4)
    enabled: open
    opacity: open ? 1 : 0
    visible: opacity > 0

    Behavior on opacity {
        enabled: card.parent.visible
        NumberAnimation { duration: Theme.slow }
    }

    Column {
        id: texts
        x: Theme.spaceLarge
        y: Theme.spaceLarge
        width: parent.width - 2 * x
        spacing: Theme.spaceSmall

        BodyText {
            text: Terms.tr("Episode/disclaimer_title")
            color: Theme.gold
            font.weight: Font.DemiBold
        }
        BodyText {
            width: parent.width
            text: Terms.tr("Episode/disclaimer")
            color: Theme.textSoft
            font.pixelSize: Theme.smallSize
            lineHeight: 1.15
        }
    }
    IconButton {
        id: hide
        objectName: "hideDisclaimer"
        anchors { right: parent.right; top: parent.top; margins: 2 }
        floating: false
        iconName: "close"
        iconColor: Theme.textMuted
        onClicked: card.dismissed()

        BackAction { onTriggered: hide.clicked() }
    }
}
