import QtQuick
import Vantorel.Choices
import Vantorel.Ui

// Puts the look-picker away for a view of the whole figure, and brings it back.
LabelButton {
    id: button
    required property ChoiceHandlerList customization
    property bool contentShown: true

    objectName: "hideLooks"
    iconName: contentShown ? "visibility_off" : "visibility"
    text: Terms.tr(contentShown ? "Auto/hide_ui" : "Auto/show_ui")
    textSize: Theme.captionSize
    rightPadding: arrow.width + Theme.spaceSmall
    onClicked: contentShown = !contentShown

    background: Rectangle {
        radius: height / 2
        color: button.down ? Theme.surfaceRaised : Theme.glass
        border.color: Theme.hairline
    }

    Icon {
        id: arrow
        anchors { right: parent.right; rightMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter }
        name: button.contentShown ? "expand_more" : "expand_less"
        color: Theme.textMuted
        size: 18
    }
    Timer {
        id: comeBack
        interval: 350
        onTriggered: button.contentShown = true
    }
    Component.onCompleted: customization.OnChoiceConfirmed.connect(() => comeBack.restart())
}
