import QtQuick
import Vantorel.Ui

// A small pill among others, of which one may be selected.
LabelButton {
    id: chip
    property bool selected: false

    horizontalPadding: Theme.spaceLarge
    topInset: Theme.spaceTiny
    bottomInset: Theme.spaceTiny
    textSize: Theme.smallSize
    textColor: selected ? Theme.textOnAccent : Theme.textSoft

    background: Rectangle {
        radius: height / 2
        color: chip.down ? Theme.surfaceRaised : Theme.surface
        border.color: Theme.hairline

        Rectangle {
            id: highlight
            anchors.fill: parent
            radius: parent.radius
            gradient: AccentGradient {}
        }
        MultiTargetToggle {
            isOn: chip.selected
            targets: [highlight]
        }
    }
}
