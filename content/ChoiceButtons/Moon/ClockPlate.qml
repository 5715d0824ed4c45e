import QtQuick
import Vantorel.Choices
import Vantorel.Ui

// The Borrowed Moon: in the clock tower the choices are engraved on brass plates, screwed to the case, each with a
// sliver of the clock's green moon.
CostButton {
    id: plate
    readonly property color brassLight: "#F0D48E"
    readonly property color brass: "#C99A4B"
    readonly property color brassDeep: "#7E5522"
    readonly property color engraving: "#3A240C"
    readonly property color moonFire: "#9BE8BE"

    objectName: "clockPlate"
    implicitWidth: moon.width + caption.implicitWidth + tag.implicitWidth + 5 * Theme.space
    implicitHeight: Math.max(62, caption.implicitHeight + 2 * Theme.space)
    outlineRadius: 6
    pressedScale: 0.975

    background: Rectangle {
        radius: plate.outlineRadius
        border.color: plate.brassDeep
        gradient: Gradient {
            GradientStop { position: 0; color: plate.down ? plate.brass : plate.brassLight }
            GradientStop { position: 0.55; color: plate.brass }
            GradientStop { position: 1; color: plate.brassDeep }
        }

        // The bevel that catches the light.
        Rectangle {
            anchors { fill: parent; margins: 3 }
            radius: 4
            color: "transparent"
            border.color: Theme.alpha("#FFFFFF", 0.35)
        }
        Repeater {
            model: [Qt.point(0, 0), Qt.point(1, 0), Qt.point(0, 1), Qt.point(1, 1)]

            Rectangle {
                required property point modelData
                x: modelData.x ? parent.width - width - 7 : 7
                y: modelData.y ? parent.height - height - 7 : 7
                width: 7
                height: 7
                radius: 3.5
                color: plate.brassDeep
                border.color: Theme.alpha("#FFFFFF", 0.4)

                Rectangle {
                    anchors.centerIn: parent
                    width: 5
                    height: 1
                    rotation: 35
                    color: plate.engraving
                }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: plate.outlineRadius
            opacity: plate.button.highlight
            color: Theme.alpha("#FFFFFF", plate.button.highlightPressed ? 0.4 : 0.25)
            border { width: 2; color: plate.moonFire }
        }
    }

    // A crescent of the moon's green fire, cut by the brass.
    Rectangle {
        id: moon
        x: Theme.spaceLarge + 4
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26
        radius: 13
        color: plate.moonFire
        border.color: Theme.alpha(plate.engraving, 0.6)

        Rectangle {
            x: 8
            y: -2
            width: 24
            height: 24
            radius: 12
            color: plate.brass
        }
    }
    MarkupText {
        id: caption
        anchors {
            left: moon.right
            right: tag.visible ? tag.left : parent.right
            leftMargin: Theme.space
            rightMargin: Theme.spaceLarge + 4
            verticalCenter: parent.verticalCenter
        }
        markup: plate.button.summary
        color: plate.engraving
        style: Text.Raised
        styleColor: Theme.alpha("#FFFFFF", 0.45)
        font { family: Theme.serif; weight: Font.DemiBold; letterSpacing: 0.3 }
        horizontalAlignment: Text.AlignHCenter
    }
    PriceTag {
        id: tag
        anchors { right: parent.right; rightMargin: Theme.spaceLarge + 4; verticalCenter: parent.verticalCenter }
        price: plate.button.price
    }
}
