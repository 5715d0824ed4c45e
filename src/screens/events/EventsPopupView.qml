import QtQuick
import Vantorel.Events
import Vantorel.Ui

// The frame of an event's popup: the template made inside it, and a close button that every popup has.
Item {
    id: view
    required property EventsPopup presenter

    Scrim {}
    BackAction { onTriggered: view.presenter.ClosePressed() }
    Spinner {
        objectName: "eventLoading"
        anchors.centerIn: parent
        visible: view.presenter.loadingIndicator
    }
    Card {
        id: frame
        objectName: "eventPopup"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spaceWide
        height: content.height
        radius: Theme.radiusLarge
        border.color: Theme.hairline
        clip: true
        opacity: view.presenter.instanceShown ? 1 : 0
        visible: opacity > 0
        color: Theme.surface

        Behavior on opacity {
            NumberAnimation { duration: Theme.normal }
        }

        InputBlocker {}
        // Each popup comes in, and takes taps only once it is in: the second tap of a double tap on a close button
        // must not close the next popup as well.
        EventTemplateHost {
            id: content
            width: parent.width
            height: implicitHeight
            popup: view.presenter
            enabled: opacity === 1

            NumberAnimation on opacity {
                id: appear
                from: 0
                to: 1
                duration: Theme.normal
            }
            Connections {
                target: view.presenter
                function onTemplateChanged() { appear.restart() }
            }
        }
        IconButton {
            objectName: "closeEvent"
            enabled: content.enabled
            anchors { top: parent.top; right: parent.right; margins: Theme.spaceSmall }
            iconName: "close"
            onClicked: view.presenter.ClosePressed()
        }
    }
}
