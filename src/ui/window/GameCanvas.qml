import QtQuick
import Vantorel.Ui

// Holds the window's layers, in layout units, scaled and centred.
Item {
    x: Math.round((Window.width - width * scale) / 2)
    y: Math.round((Window.height - height * scale) / 2)
    width: Viewport.width
    height: Viewport.height
    scale: Viewport.scale
    transformOrigin: Item.TopLeft
    clip: true
}
