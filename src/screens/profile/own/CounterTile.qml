import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// One of the counters under the profile's header: a figure over its caption. One that opens a list gives way under
// the finger.
Pressable {
    id: tile
    property string value
    property string caption
    property string iconName
    property bool opens: false

    implicitHeight: 76
    padding: Theme.spaceSmall
    pressedScale: opens ? 0.96 : 1

    background: Card {
        color: tile.opens && tile.down ? Theme.surfaceRaised : Theme.surface
    }
    contentItem: ColumnLayout {
        spacing: 2

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.spaceTiny

            Icon {
                name: tile.iconName
                size: 18
                color: Theme.lilac
            }
            BodyText {
                objectName: tile.objectName + "Count"
                text: tile.value
                font { pixelSize: Theme.headingSize; weight: Font.DemiBold }
            }
        }
        CaptionText {
            Layout.fillWidth: true
            text: tile.caption
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
