import QtQuick
import Vantorel.Ui

// One goal of the hunt: the hearts it asks for and the diamonds it pays, lit once reached.
Rectangle {
    id: goal
    property int hearts
    property int diamonds
    property bool reached

    implicitWidth: row.width + 2 * Theme.space
    implicitHeight: 34
    radius: height / 2
    color: reached ? Theme.alpha(Theme.gold, 0.16) : Theme.wash
    border.color: reached ? Theme.alpha(Theme.gold, 0.6) : Theme.hairline

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 3

        Sprite { anchors.verticalCenter: parent.verticalCenter; size: 16; source: "image://content/Interface/hunt_heart" }
        CaptionText {
            anchors.verticalCenter: parent.verticalCenter
            text: goal.hearts
            font.weight: Font.Bold
            color: Theme.text
        }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: goal.reached ? "check" : "arrow_forward"
            color: goal.reached ? Theme.gold : Theme.textMuted
            size: 14
        }
        Sprite { anchors.verticalCenter: parent.verticalCenter; size: 16; source: "image://content/Interface/diamond" }
        CaptionText {
            anchors.verticalCenter: parent.verticalCenter
            text: goal.diamonds
            font.weight: Font.Bold
            color: Theme.text
        }
    }
}
