pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Ui

// The welcome: a title, a line under it and a few words on the quiz, then the start button, each fading in after the
// one before; the button then springs up and glows, to be pressed. `play` starts it all again after `delay` seconds.
Item {
    id: intro
    // Whether the screen takes taps; the start button goes by its name only then.
    property bool taking: true
    signal start

    function play(delay: real) {
        cascade.stop()
        for (const part of [label1, label2, description, bottomBar])
            part.opacity = 0
        cascade.delay = delay * 1000
        cascade.start()
    }

    // The sky above the moon of the start screen's art, which keeps its distance from the bottom: a short window
    // crops the sky, a tall one scales the whole.
    readonly property real skyRoom: (height <= 936 ? height - 552 : 384 * height / 936) - Theme.spaceHuge
    readonly property real topLimit: Theme.spaceHuge * 2
    // Where the sky is too short for the words of every language, the description goes down, above the button.
    readonly property bool describedAbove: skyRoom - topLimit >= 240
    readonly property real wordsHeight: titles.height + Theme.space + description.implicitHeight

    Shade {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Math.max(titles.y + titles.height, intro.describedAbove ? descriptionSlot.y + descriptionSlot.height : 0)
                + Theme.spaceHuge
        fromTop: true
        strength: 0.7
    }
    Shade {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: parent.height - descriptionSlot.y + Theme.spaceHuge * 2
        visible: !intro.describedAbove
    }

    Column {
        id: titles
        y: Math.max(intro.topLimit, intro.skyRoom - (intro.describedAbove ? intro.wordsHeight : height))
        anchors { left: parent.left; right: parent.right; leftMargin: Theme.spaceHuge; rightMargin: Theme.spaceHuge }
        spacing: Theme.space

        TitleText {
            id: label1
            width: parent.width
            opacity: 0
            text: Terms.tr("Onboarding/intro_welcome")
            font.pixelSize: 40
            horizontalAlignment: Text.AlignHCenter
        }
        TitleText {
            id: label2
            width: parent.width
            opacity: 0
            text: Terms.tr("Onboarding/intro_tagline")
            color: Theme.lilac
            font.pixelSize: Theme.headingSize
            font.italic: true
            font.weight: Font.Medium
            lineHeight: 1
            horizontalAlignment: Text.AlignHCenter
        }
    }
    // Under the titles, or above the button where the sky is short.
    Item {
        id: descriptionSlot
        anchors { left: parent.left; right: parent.right; leftMargin: Theme.spaceHuge; rightMargin: Theme.spaceHuge }
        anchors { top: titles.bottom; topMargin: Theme.space; bottomMargin: Theme.spaceWide }
        height: description.implicitHeight
        states: State {
            when: !intro.describedAbove
            AnchorChanges {
                target: descriptionSlot
                anchors.top: undefined
                anchors.bottom: bottomBar.top
            }
        }

        BodyText {
            id: description
            width: parent.width
            opacity: 0
            topPadding: Theme.spaceSmall
            text: Terms.tr("Onboarding/intro_description")
            color: Theme.textSoft
            lineHeight: 1.15
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Item {
        id: bottomBar
        opacity: 0
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { leftMargin: 2 * Theme.spaceWide; rightMargin: 2 * Theme.spaceWide; bottomMargin: 2 * Theme.spaceWide }
        height: Theme.buttonHeight

        // A soft halo of a few widening rings.
        Item {
            id: glow
            anchors.fill: parent
            opacity: 0

            Repeater {
                model: [{ "spread": 5, "alpha": 0.3 }, { "spread": 11, "alpha": 0.16 }, { "spread": 18, "alpha": 0.07 }]

                Rectangle {
                    required property var modelData
                    anchors.centerIn: glow
                    width: glow.width + 2 * modelData.spread
                    height: glow.height + 2 * modelData.spread
                    radius: height / 2
                    color: Theme.alpha(Theme.lilac, modelData.alpha)
                }
            }
        }
        Item {
            id: spring
            anchors.fill: parent

            PrimaryButton {
                objectName: intro.taking ? "introStart" : ""
                anchors.fill: parent
                text: Terms.tr("Onboarding/intro_start")
                onClicked: intro.start()
            }
        }
    }

    SequentialAnimation {
        id: cascade
        property int delay: 0

        PauseAnimation { duration: cascade.delay + 300 }
        Reveal { target: label1 }
        PauseAnimation { duration: 200 }
        Reveal { target: label2 }
        PauseAnimation { duration: 300 }
        Reveal { target: description }
        PauseAnimation { duration: 300 }
        Reveal { target: bottomBar }
        PauseAnimation { duration: 400 }
        ScriptAction { script: buttonAnimator.restart() }
    }

    // The button's own animation: it springs up once, then glows twice and rests.
    SequentialAnimation {
        id: buttonAnimator

        NumberAnimation { target: spring; property: "scale"; from: 0.92; to: 1; duration: 450; easing.type: Easing.OutBack }
        SequentialAnimation {
            loops: 2
            NumberAnimation { target: glow; property: "opacity"; to: 1; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { target: glow; property: "opacity"; to: 0; duration: 900; easing.type: Easing.InOutSine }
        }
    }

    component Reveal: NumberAnimation {
        property: "opacity"
        to: 1
        duration: 400
        easing.type: Easing.InOutSine
    }
}
