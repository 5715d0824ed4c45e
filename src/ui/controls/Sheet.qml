import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// A panel that slides up from the bottom of the dimmed screen, with a title and its children in a column.
Item {
    id: sheet
    property bool open: true
    property alias title: title.text
    default property alias content: column.data
    property real shown: open ? 1 : 0
    signal dismissed
    // Once it has slid all the way down.
    signal closed

    anchors.fill: parent
    visible: shown > 0
    onShownChanged: if (shown === 0 && !open) closed()

    Behavior on shown {
        NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic }
    }

    Scrim {
        opacity: sheet.shown
        onTapped: if (sheet.open) sheet.dismissed()
    }
    BackAction {
        active: sheet.open
        onTriggered: sheet.dismissed()
    }
    Card {
        // Its lower corners stay below the screen.
        y: parent.height - sheet.shown * (height - radius)
        width: parent.width
        height: column.height + 2 * Theme.spaceWide + radius
        radius: Theme.radiusLarge
        border.color: Theme.hairline

        InputBlocker {}
        ColumnLayout {
            id: column
            x: Theme.spaceWide
            y: Theme.spaceWide
            width: parent.width - 2 * x
            spacing: Theme.space

            TitleText {
                id: title
                Layout.fillWidth: true
                visible: text !== ""
                font.pixelSize: Theme.headingSize
            }
        }
    }
    InputBlocker { enabled: !sheet.open }
}
