pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Ui

// The steps of a dressing scene, with the present one lit. A row that does not fit scrolls to the end nearer to it.
Flickable {
    id: navigation
    required property var steps
    required property string activeStep

    function reveal() {
        const active = steps.lastIndexOf(activeStep)
        if (active < 0)
            return
        scroll.end = active >= steps.length - 2 ? 1 : 0
        scroll.restart()
    }

    implicitWidth: row.width
    height: Theme.touchTarget
    contentWidth: row.width
    interactive: contentWidth > width
    clip: interactive
    onStepsChanged: reveal()
    onActiveStepChanged: reveal()

    SequentialAnimation {
        id: scroll
        property real end: 0

        PauseAnimation { duration: 300 }
        NumberAnimation {
            target: navigation; property: "contentX"; duration: 300
            to: scroll.end * Math.max(0, navigation.contentWidth - navigation.width)
        }
    }
    Row {
        id: row
        spacing: Theme.spaceSmall

        Repeater {
            model: navigation.steps

            Rectangle {
                id: step
                required property string modelData
                readonly property bool active: modelData === navigation.activeStep

                objectName: active ? "activeStep" : "step"
                width: label.width + 2 * Theme.space + Theme.spaceTiny
                height: navigation.height
                radius: height / 2
                color: active ? Theme.surfaceRaised : Theme.glass
                border { width: active ? 1.5 : 1; color: active ? Theme.lilac : Theme.hairline }

                Row {
                    id: label
                    x: Theme.space
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.spaceSmall
                    opacity: step.active ? 1 : 0.6

                    Sprite { source: "image://content/StepIcons/" + step.modelData }
                    BodyText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Terms.tr("Auto/" + step.modelData)
                        font { pixelSize: Theme.smallSize; weight: Font.DemiBold }
                    }
                }
            }
        }
    }
}
