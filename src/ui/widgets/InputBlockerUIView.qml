import QtQuick
import Vantorel.Ui

// Its host takes the input; there is nothing to draw.
Item {
    required property InputBlockerUI presenter
}
