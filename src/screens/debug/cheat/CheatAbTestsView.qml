import QtQuick
import QtQuick.Layouts
import Vantorel.Debug
import Vantorel.Ui

// The A/B tests: one chosen from the list, its keys and values, the flip of its variant and its protection.
CheatSectionBox {
    id: box
    required property CheatAbTests section
    readonly property bool chosen: section.selected >= 0

    title: "A/B tests"

    Dropdown {
        objectName: "abTests"
        Layout.fillWidth: true
        model: box.section.tests
        currentIndex: box.section.selected
        placeholderText: "No A/B tests"
        enabled: box.section.tests.length > 0
        onActivated: index => box.section.Select(index)
    }
    CheatValue {
        objectName: "abRemote"
        label: "Remote key"
        value: box.section.remoteVariableId
    }
    CheatValue {
        objectName: "abVariable"
        label: "Variable"
        value: box.section.globalVariableId
    }
    CheatValue {
        id: current
        objectName: "abCurrent"
        label: "Current"
        value: box.section.currentValue
    }
    CheatValue {
        label: "Default"
        value: box.section.defaultValue
    }
    CheatValue {
        label: "Active"
        value: box.section.isActive
    }
    CheatButton {
        objectName: "changeAbValue"
        text: "Flip v1 / v2"
        enabled: box.chosen
        onClicked: box.section.ChangeAbValue()
    }
    Switch {
        objectName: "doNotOverwrite"
        Layout.fillWidth: true
        text: "Keep it at the next start"
        checked: box.section.doNotOverwrite
        enabled: box.chosen
        onToggled: on => box.section.SetDoNotOverwrite(on)
    }

    // The new value lights up.
    Connections {
        target: box.section
        function onFlipped() {
            flash.restart()
        }
    }
    SequentialAnimation {
        id: flash
        ColorAnimation { target: current.valueText; property: "color"; to: Theme.success; duration: 200 }
        ColorAnimation { target: current.valueText; property: "color"; to: Theme.text; duration: 200 }
    }
}
