import QtQuick
import Vantorel.Playback
import Vantorel.Ui

DialogueBox {
    id: view
    required property RevealableTextPrinterPanelCustom presenter
    // With `look:hint`, narration brings the navigation tip sooner.
    readonly property string hintedLine: presenter.appearance === "hint" && !spoken ? presenter.text : ""

    panel: presenter
    italic: spoken
    onHintedLineChanged: if (hintedLine !== "") presenter.BringTipForward()
}
