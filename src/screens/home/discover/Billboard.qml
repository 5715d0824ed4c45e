pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Home
import Vantorel.Ui

// The featured stories, one at a time. Only the one shown and its neighbours are made.
SwipeArea {
    id: view
    required property MainMenuAnimatedBillboard billboard
    readonly property int count: billboard.screens.length

    objectName: "billboard"
    visible: count > 0
    clip: billboard.currentOffset !== 0
    // Keeps a sideways drag from the pages around it.
    onBegan: preventStealing = true
    onEnded: share => {
        preventStealing = false
        billboard.OnEndDrag(share)
    }
    onClicked: billboard.OpenEpisodeScreen()

    Repeater {
        model: view.billboard.screens

        Item {
            id: holder
            required property int index
            required property var modelData
            readonly property int ahead: (index - view.billboard.currentScreenId + view.count) % view.count

            x: width * (ahead === 0 ? view.billboard.currentOffset : view.billboard.leavingOffset)
            width: view.width
            height: view.height
            visible: ahead === 0 || index === view.billboard.leavingScreenId

            Repeater {
                model: holder.ahead <= 1 || holder.ahead === view.count - 1 ? 1 : 0

                BillboardScreen {
                    width: holder.width
                    height: holder.height
                    story: holder.modelData
                    down: view.pressed && !view.swiping
                }
            }
        }
    }
    PagesElementUI {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        count: view.count
        current: view.billboard.leavingScreenId
        alternate: true
    }
}
