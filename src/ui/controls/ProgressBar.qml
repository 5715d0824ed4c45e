import QtQuick
import Vantorel.Ui

// A thin bar filled to `value`, from 0 to 1.
Rectangle {
    id: bar
    property real value: 0
    property bool premium: false
    // Off where the value is animated already.
    property bool animated: true

    implicitWidth: 200
    implicitHeight: 6
    radius: height / 2
    color: Theme.hairline

    Behavior on value {
        enabled: bar.animated && bar.visible
        NumberAnimation { duration: Theme.normal; easing.type: Easing.OutQuad }
    }

    Rectangle {
        visible: bar.value > 0
        width: Math.max(height, bar.width * Math.min(bar.value, 1))
        height: bar.height
        radius: bar.radius
        gradient: AccentGradient { premium: bar.premium }
    }
}
