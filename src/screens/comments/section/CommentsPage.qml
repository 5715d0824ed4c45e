import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// A page of the comments section that slides in from the right over what lies under it: a back button, a title over
// the story's, and its children below.
SwipePanel {
    id: page
    property string title
    property string subtitle
    property alias backName: back.objectName
    default property alias body: content.data
    signal backPressed

    anchors.fill: parent

    Rectangle {
        anchors { fill: parent; bottomMargin: -Theme.radiusLarge }
        radius: Theme.radiusLarge
        color: Theme.ground
    }
    RowLayout {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spaceSmall }
        spacing: Theme.spaceTiny

        IconButton {
            id: back
            floating: false
            iconName: "arrow_back"
            onClicked: page.backPressed()

            BackAction { onTriggered: back.clicked() }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            TitleText {
                Layout.fillWidth: true
                text: page.title
                font.pixelSize: Theme.headingSize
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
            CaptionText {
                Layout.fillWidth: true
                text: page.subtitle
                elide: Text.ElideRight
            }
        }
    }
    Item {
        id: content
        anchors { fill: parent; topMargin: header.height + 2 * Theme.spaceSmall }
    }
}
