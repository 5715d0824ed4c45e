import QtQuick
import Vantorel.Ui

// A picture of the content that fills its area. It is decoded off the UI thread at the size shown, and fades in.
// `source` is an address that a presenter gives, or "image://content/Interface/start".
Item {
    id: picture
    property string source
    property real radius: 0
    // Which part is kept of a picture that is too tall: 0 the top, 1 the bottom.
    property real focusY: 0.5
    // Seen until the picture is there.
    property color placeholder: Theme.surface
    readonly property bool ready: image.status === Image.Ready

    Rectangle {
        anchors.fill: parent
        visible: image.opacity < 1
        radius: picture.radius
        color: picture.placeholder
    }
    Image {
        id: image
        // Asked for once the layout has settled, and not again for every step of a resize.
        property size pixels
        readonly property size wanted: Qt.size(Math.round(width * Viewport.pictureScale),
                                               Math.round(height * Viewport.pictureScale))
        readonly property string framing:
            `?frame=${pixels.width},${pixels.height},${picture.radius * Viewport.pictureScale},${picture.focusY}`

        function request() {
            pixels = wanted
        }

        anchors.fill: parent
        source: picture.source !== "" && pixels.width > 0 && pixels.height > 0 ? picture.source + framing : ""
        asynchronous: true
        opacity: picture.ready ? 1 : 0
        onWantedChanged: Qt.callLater(request)
        Component.onCompleted: request()

        Behavior on opacity {
            enabled: image.opacity === 0
            NumberAnimation { duration: Theme.normal }
        }
    }
}
