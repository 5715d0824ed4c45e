import QtQuick
import Vantorel.Ui

// A raised surface.
Rectangle {
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.wash
}
