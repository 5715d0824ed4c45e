import QtQuick
import QtQuick.Layouts
import Vantorel.Achievements
import Vantorel.Ui

// One achievement in the grid: its badge, title and progress. A tap opens its details.
Pressable {
    id: tile
    required property AchievePreviewButton achieve

    objectName: "achieve" + achieve.achieveId
    visible: achieve.bound
    implicitHeight: 196
    pressedScale: 0.96
    onClicked: achieve.ShowPopup()

    background: Rectangle {
        radius: Theme.radius
        color: tile.down ? Theme.surfaceRaised : Theme.surface
        border.color: tile.achieve.unlocked ? Theme.alpha(Theme.gold, 0.45) : Theme.wash
    }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.space }
        spacing: Theme.spaceSmall

        AchieveBadge {
            Layout.alignment: Qt.AlignHCenter
            icon: tile.achieve.icon
            unlocked: tile.achieve.unlocked
        }
        BodyText {
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: tile.achieve.title
            color: tile.achieve.unlocked ? Theme.text : Theme.textMuted
            font { pixelSize: Theme.smallSize; weight: Font.DemiBold }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        ProgressBar {
            Layout.fillWidth: true
            animated: false
            premium: tile.achieve.unlocked
            value: tile.achieve.progress
        }
        RowLayout {
            Layout.fillWidth: true

            CaptionText { text: tile.achieve.progressText; color: Theme.textMuted }
            Item { Layout.fillWidth: true }
            CaptionText {
                text: tile.achieve.progressInPercentText
                color: tile.achieve.unlocked ? Theme.gold : Theme.textMuted
            }
        }
    }
}
