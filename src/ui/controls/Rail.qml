import QtQuick
import Vantorel.Ui

// A row that scrolls sideways from edge to edge. It makes only the items in sight, and gives an item that leaves
// the sight to the next that comes into it.
ListView {
    id: rail
    orientation: ListView.Horizontal
    leftMargin: Theme.margin
    rightMargin: Theme.margin
    spacing: Theme.space
    cacheBuffer: 0
    reuseItems: true
    currentIndex: -1
    flickableDirection: Flickable.AutoFlickIfNeeded

    WheelScroll { list: rail; sideways: true }
}
