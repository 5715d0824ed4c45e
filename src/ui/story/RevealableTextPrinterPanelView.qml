import QtQuick
import Vantorel.Ui

DialogueBox {
    required property RevealableTextPrinterPanel presenter

    panel: presenter
}
