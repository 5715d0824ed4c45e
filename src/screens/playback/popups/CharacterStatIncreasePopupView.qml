pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Playback
import Vantorel.Ui

Item {
    id: view
    required property CharacterStatIncreasePopup presenter
    readonly property color accent: presenter.counterColor.a > 0 ? presenter.counterColor : Theme.text
    // From 0 to 1 over the flight of the particles.
    property real burst

    Component.onCompleted: presenter.SetItemForTutorial(pill)

    NumberAnimation on burst {
        id: flight
        from: 0
        to: 1
        duration: 3 * Theme.slow
        easing.type: Easing.OutCubic
    }
    Connections {
        target: view.presenter

        function onChanged() {
            flight.restart()
        }
    }
    Repeater {
        id: particles
        model: 22

        Rectangle {
            required property int index
            readonly property real angle: 2 * Math.PI * index / particles.count
            readonly property real reach: 20 + 50 * ((index * 0.618) % 1)

            x: pill.x + pill.width / 2 + Math.cos(angle) * (pill.width / 2 + reach * view.burst)
            y: pill.y + pill.height / 2 + Math.sin(angle) * (pill.height / 2 + reach * view.burst)
            width: 4 + index % 3 * 2
            height: width
            visible: view.presenter.visible
            rotation: 45 + 180 * view.burst
            antialiasing: true
            opacity: 1 - Math.pow(view.burst, 4)
            color: Qt.tint(view.presenter.particlesFrom, Theme.alpha(view.presenter.particlesTo, view.burst))
        }
    }
    Rectangle {
        id: pill
        objectName: "statChange"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 84 - Theme.spaceWide * Math.max(0, 1 - 2 * view.burst)
        width: row.width + 2 * Theme.margin
        height: Theme.buttonHeight
        radius: height / 2
        color: Theme.alpha(Theme.surface, 0.95)
        border.color: Theme.alpha(view.accent, 0.7)

        Row {
            id: row
            anchors.centerIn: parent
            spacing: Theme.space

            Sprite {
                anchors.verticalCenter: parent.verticalCenter
                visible: view.presenter.statIcon !== ""
                source: view.presenter.statIcon
                size: Theme.spaceHuge
            }
            MarkupText {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, view.width / 2)
                markup: view.presenter.statText
                font.weight: Font.Medium
            }
            BodyText {
                anchors.verticalCenter: parent.verticalCenter
                text: view.presenter.statCounter
                color: view.accent
                font.pixelSize: Theme.headingSize
                font.weight: Font.Bold
            }
        }
    }
}
