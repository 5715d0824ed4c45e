import QtQuick
import Vantorel.Onboarding
import Vantorel.Ui

// The first-launch quiz over the start screen and home: the welcome, three questions, the preparing screen and the
// stories it picked. It fades in over the start screen's own art, which darkens behind the questions; each screen
// fades in and out as the presenter moves on. Taps reach a screen only while the presenter takes them.
FadeGroup {
    id: view
    required property OnboardingUI presenter
    readonly property int screen: presenter.screen
    property bool quizBegun: false

    objectName: "onboarding"
    shown: presenter.shown
    duration: 800

    // Nothing behind it takes a tap or the back key while it is up.
    InputBlocker {}
    BackAction {}

    Picture {
        anchors.fill: parent
        // Let go of the art once the quiz is over: it fills the window.
        source: view.visible ? "image://content/Interface/start" : ""
        placeholder: Theme.ground
        focusY: 1
    }
    // The art stays bright for the welcome, as on the start screen, and darkens once the quiz begins.
    Rectangle {
        anchors.fill: parent
        color: Theme.ground
        opacity: view.quizBegun ? 0.84 : 0

        Behavior on opacity {
            NumberAnimation { duration: 400; easing.type: Easing.InOutSine }
        }
    }

    FadeGroup {
        anchors.fill: parent
        shown: view.screen === OnboardingUI.Intro
        onShownChanged: shown ? intro.play(0.5) : view.quizBegun = true

        IntroCascadeFadeIn {
            id: intro
            anchors.fill: parent
            taking: view.presenter.inputEnabled
            onStart: view.presenter.OnStartPressed()
        }
    }
    QuestionScreen {
        anchors.fill: parent
        presenter: view.presenter
        shown: view.screen === OnboardingUI.Questions
    }
    PreparingScreen {
        anchors.fill: parent
        presenter: view.presenter
        shown: view.screen === OnboardingUI.Preparing
    }
    PickedScreen {
        anchors.fill: parent
        presenter: view.presenter
        shown: view.screen === OnboardingUI.Picked
    }

    // Between screens and after an answer, until the presenter takes taps again.
    InputBlocker {
        visible: !view.presenter.inputEnabled
    }

    MuteButton {
        anchors { top: parent.top; right: parent.right; margins: Theme.space }
        sound: view.presenter.sound
    }
}
