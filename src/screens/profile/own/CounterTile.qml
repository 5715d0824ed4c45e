import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// One of the counters under the profile's header: a figure over its caption.
Card {
    id: tile
    property string value
    property string caption
    property string iconName

    implicitHeight: 76

    ColumnLayout {
        anchors { fill: parent; margins: Theme.spaceSmall }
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
