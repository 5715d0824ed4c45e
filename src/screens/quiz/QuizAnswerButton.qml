import QtQuick
import Vantorel.Ui

// A round answer button with its caption below. A drag heading for its answer lights it; one heading for the other
// dims it.
Pressable {
    id: button
    property string iconName
    property color tint: Theme.rose
    property bool active: false
    property real dimming: 1
    property int size: 68

    implicitWidth: Math.max(size, caption.implicitWidth)
    implicitHeight: size + Theme.spaceSmall + caption.height
    opacity: (enabled ? 1 : 0.45) * dimming

    Behavior on dimming {
        NumberAnimation { duration: Theme.fast }
    }

    contentItem: Item {
        Rectangle {
            id: disc
            anchors.horizontalCenter: parent.horizontalCenter
            width: button.size
            height: width
            radius: width / 2
            color: button.active || button.down ? Theme.alpha(button.tint, 0.3) : Theme.glass
            border.width: button.active ? 3 : 1.5
            border.color: button.active ? button.tint : Theme.alpha(button.tint, 0.55)

            Icon {
                anchors.centerIn: parent
                name: button.iconName
                color: button.tint
                size: button.size * 0.45
            }
        }
        CaptionText {
            id: caption
            anchors { horizontalCenter: parent.horizontalCenter; top: disc.bottom; topMargin: Theme.spaceSmall }
            width: Math.min(implicitWidth, 118)
            text: button.text
            color: button.active ? button.tint : Theme.textSoft
            font.pixelSize: Theme.smallSize
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
