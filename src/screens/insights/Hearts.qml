import QtQuick
import Vantorel.Ui

// The heart marks of an insight.
Row {
    id: hearts
    property int count: 0
    readonly property int most: 5

    spacing: Theme.spaceTiny

    Repeater {
        model: Math.max(0, Math.min(hearts.count, hearts.most))

        Sprite { source: "image://content/Interface/heart" }
    }
}
