import QtQuick
import Vantorel.Onboarding
import Vantorel.Ui

// A line of the preparing screen: a spinner while the quiz works on it, then a check mark that springs up, and after
// its text what the quiz found in the reader's answer.
Item {
    id: step
    property alias label: rules.label
    property alias summary: rules.summary
    property alias done: rules.done

    implicitHeight: Math.max(28, text.implicitHeight)
    opacity: rules.state === PreparingStepUI.Hidden ? 0 : 1

    PreparingStepUI {
        id: rules
        baseColor: Theme.textSoft
        summaryColor: Theme.lilac
    }

    Item {
        id: mark
        width: 24
        height: 24
        anchors.verticalCenter: text.verticalCenter

        Spinner {
            id: loadingIcon
            anchors.centerIn: parent
            size: 20
            color: Theme.lilac
            opacity: rules.state === PreparingStepUI.Working ? 1 : 0
            visible: opacity > 0

            Behavior on opacity {
                NumberAnimation { duration: 300 }
            }
        }
        Rectangle {
            id: checkMarkIcon
            anchors.fill: parent
            radius: width / 2
            gradient: AccentGradient {}
            opacity: rules.state === PreparingStepUI.Done ? 1 : 0
            scale: rules.state === PreparingStepUI.Done ? 1 : 0
            visible: opacity > 0

            Behavior on opacity {
                NumberAnimation { duration: 400; easing.type: Easing.OutSine }
            }
            Behavior on scale {
                NumberAnimation { duration: 450; easing.type: Easing.OutBack }
            }
            Icon {
                anchors.centerIn: parent
                name: "check"
                size: 16
                color: Theme.textOnAccent
            }
        }
    }
    Text {
        id: text
        anchors { left: mark.right; right: parent.right; leftMargin: Theme.space }
        text: rules.text
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        font.family: Theme.sans
        font.pixelSize: 15
        font.weight: Font.Medium
        color: Theme.textSoft
    }
}
