pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Achievements
import Vantorel.Currency
import Vantorel.Ui

Rectangle {
    id: view
    required property PlayerProfileAchievementsUI presenter

    readonly property bool shown: presenter.visible

    color: Theme.ground
    // Each time it is shown, from the top.
    onShownChanged: if (shown) scroll.contentY = 0
    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; leftMargin: Theme.spaceSmall; rightMargin: Theme.spaceLarge }
        height: 64
        spacing: 0

        IconButton {
            id: back
            objectName: "closeAchievements"
            floating: false
            iconName: "arrow_back"
            onClicked: view.presenter.OnClose()

            BackAction { onTriggered: back.clicked() }
        }
        TitleText {
            Layout.fillWidth: true
            text: Terms.tr("Achievements/list_title")
            font.pixelSize: Theme.headingSize
        }
    }
    Flickable {
        id: scroll
        objectName: "achievementsScroll"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        anchors { leftMargin: Theme.spaceLarge; rightMargin: Theme.spaceLarge }
        contentHeight: column.height + Theme.spaceHuge
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            width: scroll.width
            spacing: Theme.spaceLarge

            MainRewardBlock {
                width: column.width
                list: view.presenter
            }
            Grid {
                id: grid
                objectName: "contentGrid"
                columns: 3
                spacing: Theme.space
                // Whole pixels a tile, so that no tile's edge falls between two pixels and the last column keeps its
                // border; what is left over is shared on both sides.
                readonly property int cell: Math.floor((column.width - (columns - 1) * spacing) / columns)
                x: Math.floor((column.width - width) / 2)

                Repeater {
                    model: view.presenter.tiles

                    AchievementTile {
                        required property AchievePreviewButton modelData

                        width: grid.cell
                        achieve: modelData
                    }
                }
            }
        }
        WheelScroll { list: scroll }
    }
}
