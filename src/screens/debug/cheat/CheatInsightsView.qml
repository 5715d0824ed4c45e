import QtQuick
import QtQuick.Layouts
import Vantorel.Debug
import Vantorel.Ui

// The insight overrides: the test switch, then the insight, its sign and the sign's main part, each list shown once
// the one before has a choice.
CheatSectionBox {
    id: box
    required property CheatInsights section

    title: "Insights"

    Switch {
        objectName: "testInsights"
        Layout.fillWidth: true
        text: "Every insight ready, composed anew"
        checked: box.section.testEnabled
        onToggled: on => box.section.SetTestEnabled(on)
    }
    Dropdown {
        objectName: "insightChoice"
        Layout.fillWidth: true
        model: box.section.insights
        currentIndex: box.section.insightIndex
        placeholderText: "Insight"
        onActivated: index => box.section.SelectInsight(index)
    }
    Dropdown {
        objectName: "zodiacChoice"
        Layout.fillWidth: true
        visible: box.section.insightIndex >= 0
        model: box.section.signs
        currentIndex: box.section.signIndex
        placeholderText: "Sign"
        onActivated: index => box.section.SelectZodiac(index)
    }
    Dropdown {
        objectName: "mainPartChoice"
        Layout.fillWidth: true
        visible: box.section.signIndex >= 0
        model: box.section.mainParts
        currentIndex: box.section.mainPartIndex
        placeholderText: "Main part"
        onActivated: index => box.section.SelectMainPart(index)
    }
}
