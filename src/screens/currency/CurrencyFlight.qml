pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Currency
import Vantorel.Ui

// The flying icons of an AnimateCurrency. They pop up within this item's area and fly to their field, which pulses.
Item {
    id: flight
    required property AnimateCurrency animation
    property Item diamondsField
    property Item keysField

    component Pulse: SequentialAnimation {
        id: pulse
        required property Item field
        required property AnimateCurrency animation
        readonly property int half: animation.config.collectedObjectScaleTime * 1000

        NumberAnimation {
            target: pulse.field; property: "scale"; to: pulse.animation.config.collectedObjectScale; duration: pulse.half
        }
        NumberAnimation { target: pulse.field; property: "scale"; to: 1; duration: pulse.half }
    }

    Pulse { id: diamondsPulse; field: flight.diamondsField; animation: flight.animation }
    Pulse { id: keysPulse; field: flight.keysField; animation: flight.animation }

    Connections {
        target: flight.animation

        function onIconLaunched(isKey: bool, icon: string) {
            const field = isKey ? flight.keysField : flight.diamondsField
            if (field)
                flyingIcon.createObject(flight, {source: icon, goal: field.mapToItem(flight, field.width / 2, field.height / 2)})
        }
        function onIconArrived(isKey: bool) {
            const pulse = isKey ? keysPulse : diamondsPulse
            if (pulse.field)
                pulse.restart()
        }
    }
    Component {
        id: flyingIcon

        Sprite {
            id: icon
            required property point goal
            readonly property point spot: Qt.point(Math.random() * flight.width, Math.random() * flight.height)
            readonly property real angle: Math.random() * 360
            // Each goes from 0 to 1, one after the other.
            property real dropped: 0
            property real flown: 0

            function along(middle: real, stop: real, end: real): real {
                return middle + (stop - middle) * dropped + (end - stop) * flown - size / 2
            }

            size: 40
            x: along(flight.width / 2, spot.x, goal.x)
            y: along(flight.height / 2, spot.y, goal.y)
            scale: dropped - flown / 2
            rotation: angle * (dropped - flown)

            SequentialAnimation {
                running: true
                onFinished: icon.destroy()

                NumberAnimation {
                    target: icon; property: "dropped"; to: 1
                    duration: flight.animation.config.dropTime * 1000; easing.type: Easing.OutBack
                }
                NumberAnimation {
                    target: icon; property: "flown"; to: 1
                    duration: flight.animation.config.collectedTime * 1000; easing.type: Easing.InCubic
                }
            }
        }
    }
}
