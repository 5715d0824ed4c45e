import QtQuick
import Vantorel.Choices
import Vantorel.Ui

Item {
    id: view
    required property ChoiceHandlerList presenter

    LookPager {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        list: view.presenter
    }
}
