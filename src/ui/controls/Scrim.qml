import QtQuick
import Vantorel.Ui

// Dims the screen behind a popup or sheet.
Rectangle {
    id: scrim
    signal tapped

    anchors.fill: parent
    color: Theme.scrim

    InputBlocker { onClicked: scrim.tapped() }
}
