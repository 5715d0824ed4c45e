pragma ComponentBehavior: Bound

import QtQuick
import Vantorel.Onboarding
import Vantorel.Ui

Item {
    id: view
    required property OnboardingUI presenter

    anchors.fill: parent
    visible: presenter.shown

    Rectangle {
        objectName: "onboarding"
        anchors.fill: parent
        color: "#1d1030"
        enabled: view.presenter.inputEnabled

        // Swallows the taps meant for the screens under the overlay.
        MouseArea {
            anchors.fill: parent
        }

        Column {
            anchors.centerIn: parent
            spacing: 12

            PrimaryButton {
                objectName: "introStart"
                visible: view.presenter.screen === OnboardingUI.Intro
                text: Terms.tr("Onboarding/intro_start")
                onClicked: view.presenter.OnStartPressed()
            }

            Text {
                visible: view.presenter.screen === OnboardingUI.Questions
                text: view.presenter.questionText
                color: "white"
            }

            Repeater {
                model: view.presenter.screen === OnboardingUI.Questions ? view.presenter.answers : []
                delegate: PrimaryButton {
                    id: answer
                    required property var modelData
                    required property int index
                    objectName: "quizAnswer"
                    text: answer.modelData.title
                    onClicked: view.presenter.SelectAnswer(answer.index)
                }
            }

            Item {
                objectName: "preparingScreen"
                visible: view.presenter.screen === OnboardingUI.Preparing
                width: 1
                height: 1
            }

            Repeater {
                model: view.presenter.screen === OnboardingUI.Picked ? view.presenter.novels : []
                delegate: PrimaryButton {
                    id: card
                    required property var modelData
                    required property int index
                    objectName: "novelCard"
                    text: card.modelData.title
                    onClicked: view.presenter.PickNovel(card.index)
                }
            }

            PrimaryButton {
                objectName: "seeMore"
                visible: view.presenter.screen === OnboardingUI.Picked
                text: Terms.tr("Onboarding/see_more")
                onClicked: view.presenter.OnSeeMorePressed()
            }
        }

        PrimaryButton {
            objectName: "onboardingMute"
            anchors.top: parent.top
            anchors.right: parent.right
            text: "♪"
        }
    }
}
