import QtQuick
import QtQuick.Layouts
import Vantorel.Onboarding
import Vantorel.Ui

// One answer to a question: its icon, its title and a line on it. Once one is chosen it shows an accent outline and a
// check mark, and the others dim. Only an answer that can be chosen goes by its name, so that who looks for one finds
// the question being asked and not the one just answered.
Pressable {
    id: item
    required property var answer
    property bool chosen: false
    property bool answered: false
    // Whether the screen takes taps at all.
    property bool taking: true
    signal picked

    readonly property ChoiceItemUI rules: ChoiceItemUI {
        selected: item.chosen
        dimmed: item.answered
        onClicked: item.picked()
    }

    objectName: rules.interactive && taking ? "quizAnswer" : ""
    implicitHeight: Math.max(88, row.implicitHeight + 2 * Theme.space)
    enabled: rules.interactive
    opacity: rules.opacity
    pressedScale: 0.98
    onClicked: rules.Click()
    Component.onCompleted: rules.Init(answer.title, answer.description, answer.icon)

    background: Rectangle {
        radius: Theme.radius
        color: item.down || item.rules.selected ? Theme.alpha(Theme.surfaceRaised, 0.94) : Theme.alpha(Theme.surface, 0.88)
        border.color: Theme.hairline

        Rectangle {
            id: outlineSelected
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.color: Theme.rose
            border.width: 2
        }
        MultiTargetToggle {
            isOn: item.rules.selected
            targets: [outlineSelected, checkMark]
        }
    }

    contentItem: RowLayout {
        id: row
        spacing: Theme.space

        Picture {
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
            Layout.leftMargin: Theme.spaceSmall
            visible: item.rules.icon !== ""
            source: item.rules.icon
            radius: 28
            placeholder: Theme.surfaceRaised
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: item.rules.icon === "" ? Theme.space : 0
            spacing: 2

            BodyText {
                Layout.fillWidth: true
                text: item.rules.title
                font.pixelSize: 17
                font.weight: Font.DemiBold
            }
            BodyText {
                Layout.fillWidth: true
                text: item.rules.description
                color: Theme.textMuted
                font.pixelSize: 13
                lineHeight: 1.1
            }
        }
        Rectangle {
            id: checkMark
            Layout.preferredWidth: 26
            Layout.preferredHeight: 26
            Layout.rightMargin: Theme.spaceSmall
            radius: 13
            gradient: AccentGradient {}
            scale: item.rules.selected ? 1 : 0.4

            Behavior on scale {
                NumberAnimation { duration: 450; easing.type: Easing.OutBack }
            }
            Icon {
                anchors.centerIn: parent
                name: "check"
                size: 18
                color: Theme.textOnAccent
            }
        }
    }
}
