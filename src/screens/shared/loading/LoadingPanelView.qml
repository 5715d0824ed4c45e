import QtQuick
import Vantorel.Ui
import Vantorel.Shared

Rectangle {
    id: view
    required property LoadingPanel presenter

    color: Theme.ground

    Picture {
        anchors.fill: parent
        source: view.presenter.image
        placeholder: Theme.ground
    }
    MotesCover {
        anchors.fill: parent
        visible: view.presenter.coverTemplate === "Motes"
        values: view.presenter.coverData
    }
    Shade {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 440
    }
    Column {
        objectName: "loadingBlock"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.spaceHuge }
        width: parent.width - 2 * Theme.spaceHuge
        visible: !view.presenter.leavingEndScreen
        spacing: Theme.margin

        TitleText {
            width: parent.width
            text: view.presenter.storyTitle
            font.pixelSize: 30
            horizontalAlignment: Text.AlignHCenter
        }
        ProgressBar {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 4
            value: view.presenter.progress
        }
        BodyText {
            objectName: "tip"
            width: parent.width
            height: 64
            text: view.presenter.tip
            color: Theme.textSoft
            font.pixelSize: Theme.smallSize
            lineHeight: 1.2
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Spinner {
        objectName: "loadingCircles"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 }
        visible: view.presenter.leavingEndScreen
    }
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: view.presenter.blackFade
    }
}
