import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// Says how long the running free weekend lasts.
Card {
    id: banner
    property string remaining

    visible: remaining !== ""
    implicitHeight: Theme.buttonHeight
    color: Theme.alpha(Theme.gold, 0.1)
    border.color: Theme.alpha(Theme.gold, 0.3)

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.spaceLarge; rightMargin: Theme.spaceLarge }
        spacing: Theme.space

        Icon { name: "timer"; color: Theme.gold }
        BodyText {
            Layout.fillWidth: true
            text: Terms.tr("Home/free_weekend")
            font.weight: Font.DemiBold
        }
        BodyText {
            objectName: "freeWeekendsTimer"
            text: banner.remaining
            color: Theme.gold
        }
    }
}
