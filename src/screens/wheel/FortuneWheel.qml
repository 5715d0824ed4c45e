pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Ui
import Vantorel.Wheel

// The wheel as drawn: its frame with the lamps, the turning disc with the printed amounts, the highlight of the won
// sector and the pointer. Everything that turns follows the control's rotation.
Item {
    id: wheel
    required property WheelControl control
    required property WheelSkinSelector skin
    readonly property int lampCount: 16

    Image {
        objectName: "wheelBase"
        anchors.fill: parent
        source: wheel.skin.wheelBase
        sourceSize: Qt.size(width * Viewport.pictureScale, height * Viewport.pictureScale)
    }
    // Two sets of lamps that take turns while the wheel is shown.
    Repeater {
        model: wheel.lampCount

        Rectangle {
            id: lamp
            required property int index
            readonly property real angle: index * 2 * Math.PI / wheel.lampCount
            readonly property bool lit: wheel.control.lampsFlashing && (index % 2 === 0) === flasher.even

            width: 12
            height: 12
            radius: 6
            x: wheel.width / 2 + Math.sin(angle) * wheel.width * 0.463 - width / 2
            y: wheel.height / 2 - Math.cos(angle) * wheel.height * 0.463 - height / 2
            color: lit ? "#FFF4C8" : "#8C6A3A"
            border.color: lit ? Theme.gold : "#5A4224"
            border.width: 1.5

            Rectangle {
                anchors.centerIn: parent
                width: 22
                height: 22
                radius: 11
                color: Theme.alpha(Theme.gold, 0.35)
                visible: lamp.lit
            }
        }
    }
    Item {
        id: disc
        objectName: "wheelDisc"
        anchors.centerIn: parent
        width: parent.width * 0.86
        height: width
        rotation: wheel.control.rotation

        Image {
            anchors.fill: parent
            source: wheel.skin.wheel
            sourceSize: Qt.size(width * Viewport.pictureScale, height * Viewport.pictureScale)
        }
        Image {
            objectName: "activeSector"
            anchors.fill: parent
            visible: wheel.control.highlightedSector >= 0
            rotation: wheel.control.highlightedSector * 360 / Math.max(1, sectors.count)
            source: wheel.control.activeSectorImage
            sourceSize: Qt.size(width * Viewport.pictureScale, height * Viewport.pictureScale)

            SequentialAnimation on opacity {
                running: wheel.control.highlightedSector >= 0
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 0.45; duration: Theme.slow; easing.type: Easing.InOutSine }
                NumberAnimation { from: 0.45; to: 1; duration: Theme.slow; easing.type: Easing.InOutSine }
            }
        }
        Repeater {
            id: sectors
            model: wheel.control.sectors

            // One sector's amount, read from the rim towards the centre.
            Item {
                id: sector
                required property int index
                required property var modelData

                anchors.fill: parent
                rotation: index * 360 / sectors.count

                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height * 0.07
                    spacing: 0

                    Sprite {
                        anchors.horizontalCenter: parent.horizontalCenter
                        source: sector.modelData.icon
                        size: 26
                    }
                    BodyText {
                        objectName: "sectorAmount" + (sector.index + 1)
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: sector.modelData.amount
                        color: "#FFF8EC"
                        style: Text.Outline
                        styleColor: "#4A1838"
                        font.pixelSize: Theme.headingSize
                        font.weight: Font.Black
                    }
                }
            }
        }
    }
    Image {
        anchors.centerIn: parent
        width: parent.width * 0.2
        height: width
        source: "image://content/Wheel/hub"
        sourceSize: Qt.size(width * Viewport.pictureScale, height * Viewport.pictureScale)
    }
    Image {
        objectName: "wheelPointer"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -parent.height * 0.02 }
        width: parent.width * 0.14
        height: width * 1.25
        source: "image://content/Wheel/pointer"
        sourceSize: Qt.size(width * Viewport.pictureScale, height * Viewport.pictureScale)
    }
    SequentialAnimation {
        id: flasher
        property bool even: true

        running: wheel.control.lampsFlashing
        loops: Animation.Infinite
        PauseAnimation { duration: 400 }
        ScriptAction { script: flasher.even = !flasher.even }
    }
}
