import QtQuick
import Vantorel.Ui

Item {
    id: view
    required property FakeLoaderPopup presenter

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    Spinner {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: bar.top; bottomMargin: Theme.spaceWide }
    }
    ProgressBar {
        id: bar
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.spaceHuge
        animated: false
        value: view.presenter.sliderLoader
    }
    CaptionText {
        objectName: "fakeLoaderPercent"
        anchors { horizontalCenter: parent.horizontalCenter; top: bar.bottom; topMargin: Theme.space }
        text: view.presenter.loadProgressValue.text
        color: Theme.textSoft
    }
}
