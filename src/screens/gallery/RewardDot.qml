import QtQuick
import Vantorel.Ui

// Marks the way to a bonus that can be claimed.
Rectangle {
    implicitWidth: 10
    implicitHeight: 10
    radius: height / 2
    color: Theme.gold
}
