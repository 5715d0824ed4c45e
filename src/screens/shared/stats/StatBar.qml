pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Ui
import Vantorel.Shared

// One stat. Its bar moves from the value before to the value now when it is made.
Item {
    id: bar
    // A StatHolder.
    required property var stat
    readonly property int change: stat.now - stat.before
    readonly property int duration: 2000
    // Both run from 0 to 1: the bar's way with an ease, the number's evenly.
    property real moved
    property real counted
    readonly property real value: stat.before + change * moved

    function widthOf(amount: real): real {
        return stat.maximum > 0 ? track.width * Math.max(0, Math.min(1, amount / stat.maximum)) : 0
    }

    implicitWidth: 280
    implicitHeight: 48

    NumberAnimation on moved { from: 0; to: 1; duration: bar.duration; easing.type: bar.change > 0 ? Easing.OutSine : Easing.OutQuad }
    NumberAnimation on counted { from: 0; to: 1; duration: bar.duration }

    Rectangle {
        id: disc
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.touchTarget
        height: width
        radius: width / 2
        color: Theme.alpha(bar.stat.color, 0.12)

        Sprite { anchors.centerIn: parent; source: bar.stat.icon; size: 30 }
    }
    Row {
        anchors { left: track.left; bottom: track.top; bottomMargin: 6 }
        spacing: Theme.spaceSmall

        BodyText {
            text: bar.stat.name
            font.pixelSize: Theme.smallSize
            font.weight: Font.DemiBold
        }
        BodyText {
            objectName: "statChange"
            visible: bar.change < 0 || (bar.change > 0 && !bar.stat.isStatsPopup)
            text: bar.change < 0 ? -bar.change : "+" + Terms.number(Math.round(bar.change * bar.counted))
            color: bar.stat.color
            font.pixelSize: Theme.smallSize
            font.weight: Font.Bold
        }
    }
    BodyText {
        anchors { right: track.right; bottom: track.top; bottomMargin: 6 }
        text: bar.stat.maximumText
        color: bar.stat.color
        font.pixelSize: Theme.smallSize
    }
    Rectangle {
        id: track
        anchors { left: disc.right; leftMargin: Theme.space; right: parent.right; bottom: disc.bottom; bottomMargin: 5 }
        height: 8
        radius: height / 2
        color: Theme.hairline

        // What was gained or lost.
        Rectangle {
            width: bar.widthOf(Math.max(bar.value, bar.stat.before))
            height: parent.height
            radius: parent.radius
            color: bar.change < 0 ? Qt.rgba(1, 0, 0, 0.5) : bar.stat.color
        }
        Rectangle {
            width: bar.widthOf(Math.min(bar.value, bar.stat.before))
            height: parent.height
            radius: parent.radius
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: bar.stat.fillFrom }
                GradientStop { position: 1; color: bar.stat.fillTo }
            }
        }
        // Sparks at the moving end: they rise from a gain and fall from a loss.
        Repeater {
            model: bar.change !== 0 && bar.counted < 1 ? 8 : 0

            Rectangle {
                required property int index
                readonly property real age: (3 * bar.counted + index / 8) % 1

                x: bar.widthOf(bar.value) + 14 * age * Math.sin(5 * index)
                y: track.height / 2 - Math.sign(bar.change) * 20 * age
                width: 3
                height: width
                radius: width / 2
                color: bar.change > 0 ? bar.stat.color : Theme.danger
                opacity: (1 - age) * Math.min(1, 5 * (1 - bar.counted))
            }
        }
    }
}
