import QtQuick
import QtQuick.Layouts
import Vantorel.Achievements
import Vantorel.Ui

// One place of a profile's showcase of achievements: the badge and the title, which open the details; or an empty place.
Pressable {
    id: place
    required property AchievePreviewButton achieve

    enabled: achieve.bound
    // An empty place is not dimmed as a disabled button is.
    opacity: 1
    implicitHeight: 150
    pressedScale: 0.96
    onClicked: achieve.ShowPopup()

    background: Rectangle {
        radius: Theme.radius
        color: !place.achieve.bound ? "transparent" : place.down ? Theme.surfaceRaised : Theme.surface
        border.color: place.achieve.bound ? Theme.alpha(Theme.gold, 0.45) : Theme.hairline
    }

    Icon {
        anchors.centerIn: parent
        visible: !place.achieve.bound
        name: "emoji_events"
        size: 28
        color: Theme.textFaint
    }
    ColumnLayout {
        anchors { fill: parent; margins: Theme.space }
        visible: place.achieve.bound
        spacing: Theme.spaceSmall

        AchieveBadge {
            Layout.alignment: Qt.AlignHCenter
            icon: place.achieve.icon
            unlocked: place.achieve.unlocked
        }
        BodyText {
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: place.achieve.title
            font { pixelSize: Theme.smallSize; weight: Font.DemiBold }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
