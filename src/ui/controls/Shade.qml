import QtQuick
import Vantorel.Ui

// A gradient between art and what floats over it: clear at the top and dark at the bottom, or the reverse.
Rectangle {
    id: shade
    property bool fromTop: false
    property real strength: 1

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.alpha(Theme.ground, shade.fromTop ? shade.strength : 0) }
        GradientStop { position: 0.5; color: Theme.alpha(Theme.ground, 0.65 * shade.strength) }
        GradientStop { position: 1; color: Theme.alpha(Theme.ground, shade.fromTop ? 0 : shade.strength) }
    }
}
