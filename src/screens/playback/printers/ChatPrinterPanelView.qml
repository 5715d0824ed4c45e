import QtQuick
import Vantorel.Playback

ChatThread {
    required property ChatPrinterPanel presenter

    panel: presenter
}
