import QtQuick
import Vantorel.Achievements
import Vantorel.Ui

// An achievement's icon in its ring: gold once unlocked, dimmed with a lock before.
Item {
    id: badge
    required property SpritePicture icon
    property bool unlocked: false
    property int size: 72

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.surfaceRaised
        border { width: Math.max(2, badge.size / 36); color: badge.unlocked ? Theme.gold : Theme.hairline }
    }
    Sprite {
        anchors.centerIn: parent
        size: badge.size - 8
        source: badge.icon.source
        opacity: badge.unlocked ? 1 : 0.38
    }
    Spinner {
        anchors.centerIn: parent
        visible: badge.icon.loading
    }
    Rectangle {
        anchors { right: parent.right; bottom: parent.bottom }
        width: badge.size / 3
        height: width
        radius: width / 2
        color: badge.unlocked ? Theme.gold : Theme.surface
        border.color: badge.unlocked ? Theme.goldDeep : Theme.hairline

        Icon {
            anchors.centerIn: parent
            size: parent.width * 0.62
            name: badge.unlocked ? "check" : "lock"
            color: badge.unlocked ? Theme.textOnAccent : Theme.textMuted
        }
    }
}
