import QtQuick
import Vantorel.Shared
import Vantorel.Ui

// A player's avatar in its frame. Without a picture the avatar is a soft silhouette and the frame a plain ring.
Item {
    id: view
    required property PlayerPortrait portrait
    property int size: 120
    // How much of the frame's square the avatar takes.
    readonly property real avatarShare: 0.78
    readonly property bool ready: !portrait.loading

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        id: ground
        anchors.centerIn: parent
        width: Math.round(view.size * view.avatarShare)
        height: width
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.surfaceRaised }
            GradientStop { position: 1; color: Theme.alpha(Theme.violet, 0.35) }
        }

        Icon {
            anchors.centerIn: parent
            visible: view.ready && view.portrait.avatar === ""
            name: "person"
            size: parent.height * 0.64
            color: Theme.alpha(Theme.textSoft, 0.5)
        }
    }
    Picture {
        objectName: "userIcon"
        anchors.fill: ground
        visible: view.ready && view.portrait.avatar !== ""
        radius: width / 2
        source: view.portrait.avatar
        placeholder: "transparent"
    }
    Rectangle {
        anchors.centerIn: parent
        visible: view.ready && view.portrait.frame === ""
        width: ground.width + 8
        height: width
        radius: width / 2
        color: "transparent"
        border { width: 3; color: Theme.alpha(Theme.lilac, 0.75) }
    }
    Sprite {
        objectName: "userIconFrame"
        anchors.centerIn: parent
        visible: view.ready && view.portrait.frame !== ""
        size: view.size
        source: view.portrait.frame
    }
    Spinner {
        anchors.centerIn: parent
        visible: !view.ready
        size: view.size / 4
    }
}
