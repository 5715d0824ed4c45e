import QtQuick
import Vantorel.Choices
import Vantorel.Ui

Item {
    id: view
    required property CustomizationChoiceHandler presenter

    MouseArea {
        objectName: "lookSwipe"
        anchors.fill: parent
        onPressed: mouse => view.presenter.movement.PointerDown(mouse.x)
        onPositionChanged: mouse => view.presenter.movement.Drag(mouse.x)
        onReleased: mouse => view.presenter.movement.PointerUp(mouse.x)
        onCanceled: view.presenter.movement.PointerLost()
    }
    NavigationView {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 96
        width: Math.min(implicitWidth, view.width - 2 * Theme.margin)
        opacity: hide.contentShown ? 1 : 0
        steps: view.presenter.steps
        activeStep: view.presenter.activeStep

        Behavior on opacity {
            NumberAnimation { duration: Theme.normal }
        }
    }
    HideCustomizationButton {
        id: hide
        anchors { left: pager.left; bottom: pager.top; bottomMargin: Theme.spaceSmall }
        customization: view.presenter
    }
    LookPager {
        id: pager
        property real lowered: hide.contentShown ? 0 : 1

        x: Theme.margin
        y: view.height - (1 - lowered) * (height + Theme.margin)
        width: view.width - 2 * x
        opacity: 1 - lowered
        visible: opacity > 0
        list: view.presenter
        busy: view.presenter.movement.busy

        Behavior on lowered {
            NumberAnimation { duration: 300; easing.type: Easing.InOutSine }
        }
    }
}
