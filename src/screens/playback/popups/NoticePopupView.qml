import QtQuick
import Vantorel.Playback
import Vantorel.Ui

Item {
    id: view
    required property NoticePopup presenter
    readonly property int usualY: 150
    readonly property int minPreferredHeight: 40

    Rectangle {
        objectName: "notice"
        y: view.usualY + view.presenter.offsetY
        width: parent.width
        height: Math.max(view.minPreferredHeight, words.height)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.alpha(Theme.ground, 0.2) }
            GradientStop { position: 0.2; color: Theme.alpha(Theme.ground, 0.9) }
            GradientStop { position: 0.8; color: Theme.alpha(Theme.ground, 0.9) }
            GradientStop { position: 1; color: Theme.alpha(Theme.ground, 0.2) }
        }

        MarkupText {
            id: words
            anchors.centerIn: parent
            width: parent.width - 3 * Theme.spaceHuge
            padding: Theme.spaceSmall
            markup: view.presenter.text
            color: Theme.gold
            font.family: Theme.serif
            font.pixelSize: Theme.readingSize
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
