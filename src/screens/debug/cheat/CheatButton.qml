import QtQuick
import Vantorel.Ui

// A tool's button in the cheat menu: smaller than the game's, so that a few stand side by side.
SecondaryButton {
    implicitHeight: Theme.touchTarget
    horizontalPadding: Theme.space
    textSize: Theme.smallSize
}
