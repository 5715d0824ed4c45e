import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// Draws a BottomSheetPanel: a card with a title and its children in a column, which slides up from the bottom of the
// dimmed screen. A drag down on it, outside its controls, closes it, and so does a tap on the dim. The panel is the
// presenter's, or one of its own that follows `open`: then a tap on the dim only asks, as the back key does, and a
// drag that closed it is reported, both as `dismissed`; while `open` holds after that, it comes back up.
Item {
    id: sheet
    property BottomSheetPanel panel: own
    property bool open: true
    property alias title: title.text
    default property alias content: column.data
    signal dismissed

    anchors.fill: parent
    visible: panel.lowered < panel.hiddenOffset || panel.dim > 0
    onOpenChanged: if (panel === own) open ? own.ShowPanel() : own.ClosePanel()
    Component.onCompleted: own.Place(!open)

    BottomSheetPanel {
        id: own
    }
    Binding {
        target: sheet.panel
        property: "hiddenOffset"
        value: card.height - card.radius
    }
    Binding {
        target: sheet.panel
        property: "dimmedAlpha"
        value: Theme.scrim.a
    }
    Connections {
        target: sheet.panel
        function onHiddenChanged() {
            if (sheet.panel !== own || !own.hidden || !sheet.open)
                return
            sheet.dismissed()
            if (sheet.open)
                own.ShowPanel()
        }
    }

    Scrim {
        objectName: "sheetDim"
        color: Qt.rgba(Theme.scrim.r, Theme.scrim.g, Theme.scrim.b, 1)
        opacity: sheet.panel.dim
        onTapped: sheet.panel === own ? sheet.dismissed() : sheet.panel.OnDimOverlayClick()
    }
    BackAction {
        active: !sheet.panel.hidden
        onTriggered: sheet.dismissed()
    }
    // Still, so that the card moving under the finger does not move the finger's way with it.
    SwipeArea {
        anchors.fill: parent
        vertical: true
        onPressed: mouse => mouse.accepted = card.contains(mapToItem(card, mouse.x, mouse.y))
        onBegan: sheet.panel.OnBeginDrag()
        onDragged: share => sheet.panel.OnDrag(-share * height)
        onEnded: share => sheet.panel.OnEndDrag(-share * height)
    }
    Card {
        id: card
        // Its lower corners stay below the screen.
        y: parent.height - height + radius + sheet.panel.lowered
        width: parent.width
        height: column.height + 2 * Theme.spaceWide + radius
        radius: Theme.radiusLarge
        border.color: Theme.hairline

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
    InputBlocker { enabled: sheet.panel.hidden }
}
