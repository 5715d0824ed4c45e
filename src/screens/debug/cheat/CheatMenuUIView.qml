import QtQuick
import QtQuick.Layouts
import Vantorel.Debug
import Vantorel.Ui

// The cheat menu: its sections one under another, over the game.
Item {
    id: view
    required property CheatMenuUI presenter

    Rectangle {
        objectName: "cheatMenu"
        anchors.fill: parent
        color: Theme.ground
    }
}
