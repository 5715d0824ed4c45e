import QtQuick
import Vantorel.Playback
import Vantorel.Ui

Item {
    id: view
    required property OnClikAnim presenter
    readonly property FlipCard card: presenter.card as FlipCard

    IconButton {
        objectName: "turnCard"
        x: view.card ? view.width * view.card.x / 100 + view.card.size.width / 2 - width / 2 : 0
        y: view.card ? view.height * (1 - view.card.y / 100) - view.card.size.height / 2 - height / 2 : 0
        iconName: "autorenew"
        iconColor: Theme.gold
        onClicked: view.presenter.Click()
    }
}
