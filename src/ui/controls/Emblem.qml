import QtQuick
import Vantorel.Ui

// An icon in a softly tinted disc, at the head of a popup or of an empty list.
Rectangle {
    id: emblem
    property alias iconName: symbol.name
    property color tint: Theme.lilac

    implicitWidth: 64
    implicitHeight: 64
    radius: height / 2
    color: Theme.alpha(tint, 0.14)
    border.color: Theme.alpha(tint, 0.3)

    Icon {
        id: symbol
        anchors.centerIn: parent
        color: emblem.tint
        size: emblem.height / 2
    }
}
