import QtQuick
import Vantorel.Ui

// The round badge of an account that has no picture: its initial on a colour of its own.
Rectangle {
    id: badge
    property string name
    property string initial
    // Soft tints that the white initial reads well on; the name picks one, so an account keeps its colour.
    readonly property var tints: ["#7E57C2", "#C2577A", "#3F8F7A", "#C27A3F", "#4E7BC2", "#8F5A3F"]

    implicitWidth: 40
    implicitHeight: 40
    radius: width / 2
    color: tints[Array.from(name).reduce((sum, sign) => sum + sign.codePointAt(0), 0) % tints.length]

    BodyText {
        anchors.centerIn: parent
        text: badge.initial
        color: "#FFFFFF"
        font.pixelSize: badge.height * 0.45
        font.weight: Font.DemiBold
    }
}
