import QtQuick
import Vantorel.Ui

// A switch and a dropdown that show the presenter's values and hand back what the player picks.
Rectangle {
    id: view
    required property var presenter

    color: Theme.ground

    Column {
        x: Theme.margin
        y: view.presenter.top
        width: parent.width - 2 * x
        spacing: Theme.space

        Switch {
            objectName: "protect"
            width: parent.width
            text: "Protect"
            checked: view.presenter.on
            onToggled: on => view.presenter.Toggled(on)
        }
        Dropdown {
            objectName: "league"
            width: parent.width
            model: ["Bronze", "Silver", "Gold", "Eternal"]
            currentIndex: view.presenter.league
            onActivated: index => view.presenter.Activated(index)
        }
    }
}
