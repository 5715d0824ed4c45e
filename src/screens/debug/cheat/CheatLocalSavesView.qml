import QtQuick
import QtQuick.Layouts
import Vantorel.Debug
import Vantorel.Ui

// The local saves: the save files of the player's folder, and the button that copies the chosen one.
CheatSectionBox {
    id: box
    required property CheatLocalSaves section

    title: "Local saves"

    Dropdown {
        objectName: "localSave"
        Layout.fillWidth: true
        model: box.section.saveNames
        currentIndex: box.section.selectedIndex
        placeholderText: box.section.saveNames.length > 0 ? "Choose a save" : "No saves yet"
        enabled: box.section.saveNames.length > 0
        onActivated: index => box.section.OnSaveSelected(index)
    }
    CheatButton {
        objectName: "copySave"
        Layout.fillWidth: true
        iconName: "content_copy"
        text: "Copy to clipboard"
        enabled: box.section.canCopy
        opacity: enabled ? 1 : 0.5
        onClicked: box.section.CopySaveFileToClipboard()
    }
    CaptionText {
        objectName: "localSavesStatus"
        Layout.fillWidth: true
        visible: text !== ""
        text: box.section.status
        wrapMode: Text.Wrap
    }
}
