pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Debug
import Vantorel.Ui

// The recommendation overrides: the switch, and the story of each slot.
CheatSectionBox {
    id: box
    required property CheatRecommendations section

    title: "Recommendations"

    Switch {
        objectName: "fixedRecommendations"
        Layout.fillWidth: true
        text: "Recommend these stories"
        checked: box.section.enabled
        onToggled: on => box.section.SetEnabled(on)
    }
    Repeater {
        model: box.section.chosen.length

        RowLayout {
            id: slot
            required property int index
            Layout.fillWidth: true
            spacing: Theme.space

            CaptionText {
                Layout.preferredWidth: 50
                text: "Slot " + (slot.index + 1)
            }
            Dropdown {
                objectName: "recommendedNovel" + slot.index
                Layout.fillWidth: true
                model: box.section.titles
                currentIndex: box.section.chosen[slot.index]
                onActivated: index => box.section.Select(slot.index, index)
            }
        }
    }
}
