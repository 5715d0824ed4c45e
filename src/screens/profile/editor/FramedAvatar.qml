import QtQuick
import Vantorel.Achievements
import Vantorel.Ui

// A player's avatar inside their frame. The avatar fills the frame's opening, and both show together.
Item {
    id: framed
    required property SpritePicture avatar
    required property SpritePicture frame
    property bool shown: true
    property int size: 156

    implicitWidth: size
    implicitHeight: size

    Item {
        anchors.fill: parent
        opacity: framed.shown ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.normal }
        }
        Picture {
            objectName: "mainIcon"
            anchors.centerIn: parent
            width: Math.round(framed.size * 0.72)
            height: width
            radius: width / 2
            source: framed.avatar.source
        }
        Picture {
            objectName: "mainFrame"
            anchors.fill: parent
            placeholder: "transparent"
            source: framed.frame.source
        }
    }
    Spinner {
        anchors.centerIn: parent
        visible: !framed.shown
    }
}
