import QtQuick
import Vantorel.Ui

// A small picture of the content that is shown whole, such as a currency or stat icon.
Image {
    property int size: Theme.iconSize

    width: size
    height: size
    sourceSize: Qt.size(size * Viewport.pictureScale, size * Viewport.pictureScale)
    fillMode: Image.PreserveAspectFit
    asynchronous: true
}
