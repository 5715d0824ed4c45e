import QtQuick
import Vantorel.Ui

// Marked-up text that is uncovered line by line. It is laid out whole from the start, so nothing reflows.
Item {
    id: reveal
    property alias markup: whole.markup
    property alias color: whole.color
    property alias font: whole.font
    // From 0 to 1.
    property real progress: 1

    readonly property real linesSeen: progress * whole.lineCount
    readonly property real linePitch: whole.implicitHeight / Math.max(whole.lineCount, 1)

    implicitHeight: whole.implicitHeight

    Item {
        id: finishedLines
        width: reveal.width
        height: Math.floor(reveal.linesSeen) * reveal.linePitch
        clip: reveal.progress < 1

        MarkupText {
            id: whole
            width: reveal.width
            lineHeight: 1.2
        }
    }
    Item {
        y: finishedLines.height
        width: whole.contentWidth * (reveal.linesSeen % 1)
        height: reveal.linePitch
        visible: reveal.progress < 1
        clip: true

        MarkupText {
            y: -finishedLines.height
            width: reveal.width
            markup: whole.markup
            color: whole.color
            font: whole.font
            lineHeight: whole.lineHeight
        }
    }
}
