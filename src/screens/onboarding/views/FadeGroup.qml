import QtQuick

// A part of the quiz that fades in while `shown` and out when not, and is out of the way once gone.
Item {
    id: group
    property bool shown: false
    property int duration: 400

    opacity: shown ? 1 : 0
    visible: opacity > 0

    Behavior on opacity {
        NumberAnimation { duration: group.duration; easing.type: Easing.InOutSine }
    }
}
