import QtQuick
import QtQuick.Layouts
import Vantorel.Debug
import Vantorel.Ui

// The state snapshot: one button keeps the game as it is, the other puts it back.
CheatSectionBox {
    id: box
    required property CheatSnapshot section

    title: "Snapshot"

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spaceSmall

        CheatButton {
            objectName: "saveSnapshot"
            Layout.fillWidth: true
            iconName: "photo_camera"
            text: "Save"
            enabled: !box.section.busy
            onClicked: box.section.Save()
        }
        CheatButton {
            objectName: "loadSnapshot"
            Layout.fillWidth: true
            iconName: "restore"
            text: "Load"
            enabled: !box.section.busy
            opacity: box.section.hasSnapshot ? 1 : 0.5
            onClicked: box.section.Load()
        }
    }
    CaptionText {
        objectName: "snapshotStatus"
        Layout.fillWidth: true
        visible: text !== ""
        text: box.section.status
        wrapMode: Text.Wrap
    }
}
