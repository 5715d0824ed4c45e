import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// One titled group of the cheat menu: a section's view puts its controls in it, one under another.
//     CheatSectionBox { title: "Timers"; BodyText { ... } }
Card {
    id: box
    property alias title: heading.text
    default property alias content: column.data

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * Theme.space
    color: Theme.wash

    ColumnLayout {
        id: column
        x: Theme.space
        y: Theme.space
        width: box.width - 2 * x
        spacing: Theme.spaceSmall

        CaptionText {
            id: heading
            Layout.fillWidth: true
            color: Theme.gold
            font { capitalization: Font.AllUppercase; letterSpacing: 1; weight: Font.DemiBold }
        }
    }
}
