import QtQuick
import Vantorel.Ui

// A number of diamonds.
Row {
    property alias text: amount.text
    property alias color: amount.color

    spacing: Theme.spaceTiny

    Sprite { source: "image://content/Interface/diamond"; size: 20 }
    BodyText { id: amount; font.weight: Font.Bold }
}
