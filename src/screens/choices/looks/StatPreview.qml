import QtQuick
import Vantorel.Choices
import Vantorel.Ui

// The bubble with the stats that a look raises.
Card {
    id: preview
    required property CustomizationInfoView info

    objectName: "statPreview"
    width: column.width + 2 * Theme.spaceLarge
    height: column.height + 2 * Theme.space
    visible: opacity > 0
    opacity: info.visible ? 1 : 0
    scale: info.visible ? 1 : 0
    transformOrigin: Item.BottomRight
    color: Theme.alpha(Theme.surface, 0.94)
    border.color: Theme.alpha(Theme.gold, 0.5)

    Behavior on opacity {
        NumberAnimation { duration: Theme.slow }
    }
    Behavior on scale {
        NumberAnimation { duration: Theme.slow; easing.type: Easing.InOutSine }
    }

    Column {
        id: column
        anchors.centerIn: parent
        spacing: Theme.spaceSmall

        MarkupText {
            width: Math.min(implicitWidth, 220)
            markup: preview.info.title
            color: Theme.gold
            font { pixelSize: Theme.smallSize; weight: Font.DemiBold }
        }
        Repeater {
            model: preview.info.stats

            Rectangle {
                id: stat
                required property var modelData

                width: row.width + Theme.spaceSmall + Theme.space
                height: 32
                radius: height / 2
                color: Theme.alpha(modelData.color, 0.3)
                border.color: modelData.outline

                Row {
                    id: row
                    x: Theme.spaceSmall
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.spaceSmall

                    Sprite { size: 22; source: stat.modelData.icon }
                    BodyText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: `+${stat.modelData.value} ${Terms.tr("StatIncrease/" + stat.modelData.statType)}`
                        font { pixelSize: Theme.smallSize; weight: Font.Medium }
                    }
                }
            }
        }
    }
}
