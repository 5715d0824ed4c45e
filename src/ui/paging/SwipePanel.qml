import QtQuick
import Vantorel.Ui

// Draws a SwipeContainer: its children, as large as this item, stand where the container puts them and follow a drag
// along its axis. Out of sight they are neither drawn nor touched, and what lies beside them takes its own taps.
SwipeArea {
    id: area
    required property SwipeContainer container
    default property alias content: panel.data
    readonly property real length: vertical ? height : width

    vertical: container.vertical
    // Less than half a unit in sight is none.
    visible: Math.abs(container.position) < length - 0.5
    onLengthChanged: container.Resize(length)
    Component.onCompleted: container.Resize(length)
    onPressed: mouse => mouse.accepted = panel.contains(mapToItem(panel, mouse.x, mouse.y))
    onBegan: container.BeginDrag()
    onDragged: share => container.Drag(-share * length)
    onEnded: share => container.EndDrag(-share * length)

    Item {
        id: panel
        x: area.vertical ? 0 : area.container.position
        y: area.vertical ? area.container.position : 0
        width: area.width
        height: area.height
    }
}
