import QtQuick
import Vantorel.Ui
import Vantorel.Shared

// A tile's cover with a fine edge.
Picture {
    id: cover

    radius: Theme.radius
    placeholder: Theme.surfaceRaised

    Icon {
        anchors.centerIn: parent
        visible: !cover.ready
        name: "auto_stories"
        color: Theme.textFaint
    }
    Rectangle {
        anchors.fill: parent
        radius: cover.radius
        color: "transparent"
        border.color: Theme.wash
    }
}
