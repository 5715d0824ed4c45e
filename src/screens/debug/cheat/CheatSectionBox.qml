import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// One titled group of the cheat menu: a section's view puts its controls in it, one under another.
//     CheatSectionBox { title: "Timers"; BodyText { ... } }
Card {
    id: box
    property string title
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
            // The cheat menu is written in English whatever the player's language.
            text: box.title.toUpperCase()
            color: Theme.gold
            font { letterSpacing: 1; weight: Font.DemiBold }
        }
    }
}
