import QtQuick
import QtQuick.Layouts
import Vantorel.Debug
import Vantorel.Ui

// Every managed UI of the game, and buttons that show and hide the chosen one.
CheatSectionBox {
    id: box
    required property CheatManagedUIs section
    readonly property bool chosen: section.selected >= 0

    title: "Managed UIs"

    Dropdown {
        objectName: "managedUI"
        Layout.fillWidth: true
        model: box.section.names
        currentIndex: box.section.selected
        placeholderText: box.section.names.length > 0 ? "Choose a UI" : "Listed a few seconds after the start"
        enabled: box.section.names.length > 0
        onActivated: index => box.section.Select(index)
    }
    RowLayout {
        spacing: Theme.spaceSmall

        CheatButton {
            objectName: "showManagedUI"
            text: "Show"
            enabled: box.chosen
            onClicked: box.section.ShowUI()
        }
        CheatButton {
            objectName: "hideManagedUI"
            text: "Hide"
            enabled: box.chosen
            onClicked: box.section.HideUI()
        }
    }
}
