import QtQuick
import Vantorel.Ui

// A count beside its icon, such as a popular comment's likes. `active` marks the player's own.
Row {
    id: badge
    property string iconName
    property string count
    property bool active: false

    spacing: Theme.spaceTiny

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        name: badge.iconName
        size: 16
        color: badge.active ? Theme.rose : Theme.textMuted
    }
    BodyText {
        anchors.verticalCenter: parent.verticalCenter
        text: badge.count
        color: badge.active ? Theme.rose : Theme.textMuted
        font { pixelSize: Theme.captionSize; weight: Font.DemiBold }
        wrapMode: Text.NoWrap
    }
}
