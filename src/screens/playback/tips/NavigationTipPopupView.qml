import QtQuick
import Vantorel.Playback
import Vantorel.Ui

// It takes no input: any touch hides it, and goes on to the story.
Item {
    id: view
    required property NavigationTipPopup presenter

    Card {
        objectName: "navigationTip"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - Theme.dialogueRoom - height - Theme.spaceHuge
        width: row.width + 2 * Theme.margin
        height: Theme.buttonHeight
        radius: height / 2
        color: Theme.glass

        Row {
            id: row
            anchors.centerIn: parent
            spacing: Theme.spaceSmall

            Icon {
                name: "touch_app"
                color: Theme.lilac

                // A few times only, so that a game left alone comes to rest.
                SequentialAnimation on scale {
                    running: view.presenter.visible
                    loops: 3

                    NumberAnimation { to: 0.75; duration: Theme.normal }
                    NumberAnimation { to: 1; duration: Theme.slow }
                }
            }
            BodyText {
                anchors.verticalCenter: parent.verticalCenter
                text: Terms.tr("Playback/tap_to_continue")
            }
        }
    }
}
