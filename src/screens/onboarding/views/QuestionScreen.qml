pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Onboarding
import Vantorel.Ui

// A question of the quiz with its answers. The whole block fades in with each question and out once it is answered.
FadeGroup {
    id: screen
    required property OnboardingUI presenter

    SteadyList {
        id: answers
        // Once out of sight, the pictures of its rows are let go: the quiz does not come back.
        source: screen.visible ? screen.presenter.answers : []
    }

    SlideIndicators {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.spaceHuge
        count: screen.presenter.questionCount
        current: screen.presenter.questionIndex
    }

    FadeGroup {
        id: topBlock
        anchors.fill: parent
        shown: screen.presenter.questionShown

        Column {
            id: block
            anchors { left: parent.left; right: parent.right; leftMargin: Theme.margin; rightMargin: Theme.margin }
            // Nearer the top on a short window, so that four answers fit under the question.
            y: Math.max(Theme.spaceHuge * 2 + Theme.spaceSmall, (parent.height - height) * 0.42)
            spacing: Theme.spaceWide

            TitleText {
                objectName: "questionText"
                width: parent.width
                leftPadding: Theme.spaceSmall
                rightPadding: Theme.spaceSmall
                text: screen.presenter.questionText
                font.pixelSize: 29
                lineHeight: 0.95
                horizontalAlignment: Text.AlignHCenter
            }
            Column {
                width: parent.width
                spacing: Theme.space

                Repeater {
                    model: answers.items

                    ChoiceItem {
                        required property var modelData
                        required property int index

                        width: block.width
                        answer: modelData
                        chosen: index === screen.presenter.selectedAnswer
                        answered: screen.presenter.selectedAnswer >= 0
                        taking: screen.presenter.inputEnabled
                        onPicked: screen.presenter.SelectAnswer(index)
                    }
                }
            }
        }
    }
}
