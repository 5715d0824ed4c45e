import QtQuick
import Vantorel.Ui

// One figure of a week's result, such as the place, under its caption.
Rectangle {
    id: tile
    property string caption
    property alias figure: value.text

    implicitHeight: column.height + 2 * Theme.space
    radius: Theme.radius
    color: Theme.alpha(Theme.ground, 0.45)
    border.color: Theme.wash

    Column {
        id: column
        y: Theme.space
        width: parent.width
        spacing: 2

        CaptionText {
            width: parent.width
            text: Terms.upper(tile.caption)
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
        }
        TitleText {
            id: value
            objectName: tile.objectName + "Value"
            width: parent.width
            font.pixelSize: Theme.headingSize
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
