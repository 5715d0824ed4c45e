import QtQuick
import Vantorel.Ui

// A page that slides in over the categories, with a back button and a title above its list.
SwipePanel {
    id: page
    property string title
    property alias backName: back.objectName
    property alias list: body.delegate
    signal backPressed

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
    }
    IconButton {
        id: back
        x: Theme.spaceSmall
        y: 10
        floating: false
        iconName: "arrow_back"
        onClicked: page.backPressed()

        BackAction { onTriggered: back.clicked() }
    }
    TitleText {
        anchors { left: back.right; right: parent.right; margins: Theme.spaceTiny; verticalCenter: back.verticalCenter }
        text: page.title
        fontSizeMode: Text.HorizontalFit
        wrapMode: Text.NoWrap
    }
    // Made at each opening, so that it starts at its top.
    Item {
        anchors { fill: parent; topMargin: 64 }
        clip: true

        Repeater {
            id: body
            model: page.visible ? 1 : 0
        }
    }
}
