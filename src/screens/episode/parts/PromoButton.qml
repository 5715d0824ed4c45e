import QtQuick
import Vantorel.Ui
import Vantorel.Episode

// A small labelled button that floats over the cover.
Pressable {
    id: button
    property string iconName

    implicitWidth: 68
    implicitHeight: 58

    background: Rectangle {
        radius: Theme.radius
        color: button.down ? Theme.surfaceRaised : Theme.alpha(Theme.ground, 0.9)
        border.color: Theme.hairline
    }

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.spaceSmall
        name: button.iconName
        color: Theme.lilac
    }
    BodyText {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4; bottomMargin: 7 }
        text: button.text
        font.pixelSize: 11
        font.weight: Font.Medium
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
    }
}
