import QtQuick
import QtQuick.Layouts
import Vantorel.Profile
import Vantorel.Shared
import Vantorel.Ui

// The head of the profile: the avatar in its frame, the name and the bio, and the level with its progress, which opens
// the level information.
Rectangle {
    id: block
    required property PlayerProfileUI presenter

    implicitHeight: content.implicitHeight + 2 * Theme.spaceWide
    radius: Theme.radiusLarge
    border.color: Theme.hairline
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.alpha(Theme.violet, 0.22) }
        GradientStop { position: 0.55; color: Theme.surface }
        GradientStop { position: 1; color: Theme.surface }
    }

    ColumnLayout {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spaceWide }
        spacing: Theme.spaceSmall

        Pressable {
            id: avatar
            objectName: "userIconButton"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: portrait.width
            implicitHeight: portrait.height
            enabled: block.presenter.canEdit
            // Without an editor the portrait is only shown, and is not dimmed as a disabled button is.
            opacity: 1
            onClicked: block.presenter.OpenIconMenu()

            PortraitView {
                id: portrait
                portrait: block.presenter.portrait
                size: 124
            }
            Rectangle {
                anchors { right: parent.right; bottom: parent.bottom; margins: 10 }
                visible: avatar.enabled
                width: 32
                height: 32
                radius: 16
                gradient: AccentGradient {}
                border { color: Theme.surface; width: 2 }

                Icon {
                    anchors.centerIn: parent
                    name: "edit"
                    size: 16
                    color: Theme.textOnAccent
                }
            }
        }
        PlayerText {
            objectName: "playerName"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceTiny
            playerText: block.presenter.playerName
            font { family: Theme.serif; pixelSize: Theme.titleSize; weight: Font.DemiBold }
            font.hintingPreference: Font.PreferNoHinting
            lineHeight: 0.88
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        PlayerText {
            objectName: "playerStatus"
            Layout.fillWidth: true
            visible: playerText !== ""
            playerText: block.presenter.playerStatus
            color: Theme.textSoft
            font.pixelSize: Theme.smallSize
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.1
            maximumLineCount: 4
            elide: Text.ElideRight
        }
        Pressable {
            id: level
            objectName: "levelInfo"
            Layout.fillWidth: true
            Layout.topMargin: Theme.space
            implicitHeight: levelColumn.implicitHeight + 2 * Theme.space
            pressedScale: 0.98
            onClicked: block.presenter.OpenLevelInfoPopup()

            background: Rectangle {
                radius: Theme.radius
                color: level.down ? Theme.surfaceRaised : Theme.alpha(Theme.ground, 0.55)
                border.color: Theme.wash
            }
            ColumnLayout {
                id: levelColumn
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                anchors { leftMargin: Theme.space; rightMargin: Theme.space }
                spacing: Theme.spaceSmall

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spaceSmall

                    Rectangle {
                        implicitWidth: levelText.implicitWidth + 2 * Theme.space
                        implicitHeight: 26
                        radius: height / 2
                        gradient: AccentGradient { premium: true }

                        BodyText {
                            id: levelText
                            objectName: "playerLevelText"
                            anchors.centerIn: parent
                            text: Terms.tr("Experience/level", {COUNT: block.presenter.playerLevel})
                            color: Theme.textOnAccent
                            font { pixelSize: Theme.smallSize; weight: Font.Bold }
                            wrapMode: Text.NoWrap
                        }
                    }
                    Item { Layout.fillWidth: true }
                    BodyText {
                        objectName: "playerExpText"
                        text: block.presenter.playerExpText
                        color: Theme.gold
                        font { pixelSize: Theme.smallSize; weight: Font.DemiBold }
                        wrapMode: Text.NoWrap
                    }
                    Icon {
                        name: "info_outline"
                        size: 20
                        color: Theme.textMuted
                    }
                }
                ProgressBar {
                    objectName: "levelProgressSlider"
                    Layout.fillWidth: true
                    premium: true
                    value: block.presenter.levelProgress
                }
            }
        }
    }
}
