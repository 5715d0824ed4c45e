import QtQuick
import QtQuick.Layouts
import Vantorel.Profile
import Vantorel.Ui

Item {
    id: view
    required property ExperienceBarUI presenter
    readonly property int pulseMs: 200

    // The level and the goal swell for a moment at every level passed.
    component Pulse: SequentialAnimation {
        id: pulse
        property Item item
        property int halfMs

        NumberAnimation {
            target: pulse.item
            property: "scale"
            to: 1.2
            duration: pulse.halfMs
            easing.type: Easing.InOutSine
        }
        NumberAnimation {
            target: pulse.item
            property: "scale"
            to: 1
            duration: pulse.halfMs
            easing.type: Easing.InOutSine
        }
    }

    Connections {
        target: view.presenter

        function onLevelUpsChanged() {
            levelPulse.restart()
            goalPulse.restart()
            badgePulse.restart()
            ring.burst()
        }
        function onStepsChanged() {
            sparks.burst()
        }
    }
    Pulse {
        id: levelPulse
        item: level
        halfMs: view.pulseMs
    }
    Pulse {
        id: goalPulse
        item: goal
        halfMs: view.pulseMs
    }
    Pulse {
        id: badgePulse
        item: badge
        halfMs: view.pulseMs
    }

    // The first time, what the bar means; it stays down until this is closed.
    Item {
        id: tutorial
        anchors.fill: parent
        enabled: view.presenter.tutorialShown
        opacity: enabled ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { duration: 300 }
        }

        Scrim {}
        BackAction {
            active: tutorial.enabled
            onTriggered: view.presenter.CloseTutorial()
        }
        Card {
            id: tutorialCard
            x: Theme.spaceHuge
            y: bar.y + bar.height + Theme.spaceWide
            width: parent.width - 2 * x
            height: tutorialColumn.height + 2 * Theme.spaceWide
            radius: Theme.radiusLarge
            color: Theme.surfaceRaised
            border.width: 0

            // Points up at the badge, from where the card's top edge is straight.
            Rectangle {
                x: Math.max(tutorialCard.radius, bar.x + row.x + badge.x + badge.width / 2 - tutorialCard.x - width / 2)
                y: -height / 2
                width: Theme.spaceLarge
                height: width
                rotation: 45
                antialiasing: true
                color: tutorialCard.color
            }
            ColumnLayout {
                id: tutorialColumn
                x: Theme.spaceWide
                y: Theme.spaceWide
                width: parent.width - 2 * x
                spacing: Theme.space

                TitleText {
                    Layout.fillWidth: true
                    text: Terms.tr("Experience/tutorial_title")
                    horizontalAlignment: Text.AlignHCenter
                }
                BodyText {
                    Layout.fillWidth: true
                    Layout.bottomMargin: Theme.spaceTiny
                    text: Terms.tr("Experience/tutorial_text")
                    color: Theme.textSoft
                    lineHeight: 1.15
                    horizontalAlignment: Text.AlignHCenter
                }
                PrimaryButton {
                    objectName: "closeXpTutorial"
                    Layout.fillWidth: true
                    text: Terms.tr("Tutorial/got_it")
                    onClicked: view.presenter.CloseTutorial()
                }
            }
        }
    }

    Rectangle {
        id: bar
        objectName: "experienceBar"
        readonly property real restingY: Theme.space

        x: Theme.space
        y: -height - Theme.spaceLarge + view.presenter.shown * (height + Theme.spaceLarge + restingY)
        width: parent.width - 2 * x
        height: row.height + 2 * Theme.space
        radius: Theme.radiusLarge
        border.color: Theme.alpha(Theme.gold, 0.35)
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.surfaceRaised }
            GradientStop { position: 1; color: Theme.surface }
        }

        RowLayout {
            id: row
            x: Theme.space
            y: Theme.space
            width: parent.width - 2 * x
            spacing: Theme.space

            Sprite {
                id: badge
                Layout.alignment: Qt.AlignVCenter
                size: 60
                source: "image://content/Interface/experience"

                // A ring that spreads from the badge as a level is passed.
                Rectangle {
                    id: ring
                    function burst() {
                        spread.restart()
                    }

                    anchors.centerIn: parent
                    width: parent.width * 0.8
                    height: width
                    radius: width / 2
                    color: "transparent"
                    border { color: Theme.gold; width: 3 }
                    opacity: 0

                    ParallelAnimation {
                        id: spread
                        NumberAnimation {
                            target: ring
                            property: "opacity"
                            from: 0.9
                            to: 0
                            duration: 3 * view.pulseMs
                        }
                        NumberAnimation {
                            target: ring
                            property: "scale"
                            from: 1
                            to: 1.8
                            duration: 3 * view.pulseMs
                            easing.type: Easing.OutCubic
                        }
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceSmall

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spaceSmall

                    // Sans, whose figures read at a glance.
                    BodyText {
                        id: level
                        objectName: "levelText"
                        Layout.fillWidth: true
                        text: view.presenter.levelText
                        font { pixelSize: Theme.readingSize + 1; weight: Font.Bold }
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                        transformOrigin: Item.Left
                    }
                    BodyText {
                        objectName: "expText"
                        text: view.presenter.expText
                        color: Theme.gold
                        font { pixelSize: Theme.bodySize; weight: Font.Bold }
                        wrapMode: Text.NoWrap
                    }
                }
                ProgressBar {
                    id: progress
                    objectName: "progressBar"
                    Layout.fillWidth: true
                    implicitHeight: 10
                    premium: true
                    animated: false
                    value: view.presenter.progress

                    ExperienceSparks {
                        id: sparks
                        x: progress.width * Math.min(progress.value, 1)
                        y: progress.height / 2
                    }
                }
                CaptionText {
                    id: goal
                    objectName: "goalText"
                    Layout.fillWidth: true
                    text: view.presenter.goalText
                    color: Theme.textSoft
                    font.pixelSize: Theme.smallSize
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideLeft
                    wrapMode: Text.NoWrap
                    transformOrigin: Item.Right
                }
            }
        }
    }
}
