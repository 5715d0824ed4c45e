import QtQuick
import Vantorel.Ui

// A button with a caption and an optional icon; on its own it has no ground. A long caption wraps onto as many as
// `maximumLineCount` lines, and shrinks only when that is not enough.
Pressable {
    id: button
    property string iconName
    property color textColor: Theme.textSoft
    property int textSize: Theme.bodySize
    property string fontFamily: Theme.sans
    // Shows a spinner in place of the caption.
    property bool busy: false
    property int maximumLineCount: 1

    horizontalPadding: Theme.space

    contentItem: Item {
        id: content
        readonly property real iconRoom: symbol.visible ? symbol.width + row.spacing : 0

        implicitWidth: iconRoom + natural.advanceWidth + 2

        TextMetrics {
            id: natural
            font: caption.font
            text: button.text
        }
        Row {
            id: row
            anchors.centerIn: parent
            spacing: Theme.spaceSmall
            opacity: button.busy ? 0 : button.down ? 0.75 : 1

            Icon {
                id: symbol
                anchors.verticalCenter: parent.verticalCenter
                visible: name !== ""
                name: button.iconName
                color: button.textColor
                size: button.textSize + 6
            }
            BodyText {
                id: caption
                width: Math.min(content.implicitWidth, content.width) - content.iconRoom
                height: button.height
                text: button.text
                color: button.textColor
                font.family: button.fontFamily
                font.pixelSize: button.textSize
                font.weight: Font.DemiBold
                fontSizeMode: button.maximumLineCount > 1 ? Text.Fit : Text.HorizontalFit
                minimumPixelSize: Theme.captionSize - 2
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: button.maximumLineCount > 1 ? Text.WordWrap : Text.NoWrap
                maximumLineCount: button.maximumLineCount
            }
        }
        Spinner {
            anchors.centerIn: parent
            visible: button.busy
            color: button.textColor
            size: Theme.iconSize
        }
    }
}
