import QtQuick
import Vantorel.Ui
import Vantorel.Shared

// A few words on a cover. A long text shrinks to `maximumWidth`.
Rectangle {
    id: badge
    property alias text: label.text
    property alias iconName: symbol.name
    property bool accented: false
    property real maximumWidth: 200
    readonly property real inset: 7

    width: label.x + label.width + inset
    height: 22
    radius: Theme.radiusSmall
    color: accented ? Theme.lilac : Theme.glass

    Icon {
        id: symbol
        x: badge.inset - 1
        anchors.verticalCenter: parent.verticalCenter
        visible: name !== ""
        size: 13
        color: Theme.rose
    }
    TextMetrics {
        id: natural
        font: label.font
        text: label.text
    }
    BodyText {
        id: label
        x: symbol.visible ? symbol.x + symbol.width + 3 : badge.inset
        width: Math.min(natural.advanceWidth + 1, badge.maximumWidth - x - badge.inset)
        height: parent.height
        color: badge.accented ? Theme.textOnAccent : Theme.text
        font.pixelSize: 11
        font.weight: Font.Bold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
    }
}
