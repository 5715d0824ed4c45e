import QtQuick
import QtQuick.Layouts
import Vantorel.Profile
import Vantorel.Shared
import Vantorel.Ui

// The head of another player's profile: the avatar in its frame, the name, the level and the league, and the bio.
Rectangle {
    id: block
    required property PublicProfileHeader header

    implicitHeight: content.implicitHeight + 2 * Theme.spaceWide
    radius: Theme.radiusLarge
    border.color: Theme.hairline
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.alpha(Theme.rose, 0.2) }
        GradientStop { position: 0.6; color: Theme.surface }
        GradientStop { position: 1; color: Theme.surface }
    }

    ColumnLayout {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spaceWide }
        spacing: Theme.spaceSmall

        PortraitView {
            Layout.alignment: Qt.AlignHCenter
            portrait: block.header.portrait
            size: 116
        }
        PlayerText {
            objectName: "publicName"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceTiny
            playerText: block.header.name
            font { family: Theme.serif; pixelSize: Theme.titleSize; weight: Font.DemiBold }
            font.hintingPreference: Font.PreferNoHinting
            lineHeight: 0.88
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            spacing: Theme.space

            Rectangle {
                implicitWidth: level.implicitWidth + 2 * Theme.space
                implicitHeight: 26
                radius: height / 2
                gradient: AccentGradient { premium: true }

                BodyText {
                    id: level
                    objectName: "publicLevel"
                    anchors.centerIn: parent
                    text: Terms.tr("Auto/level", {0: block.header.level})
                    color: Theme.textOnAccent
                    font { pixelSize: Theme.smallSize; weight: Font.Bold }
                    wrapMode: Text.NoWrap
                }
            }
            RowLayout {
                objectName: "publicLeague"
                visible: block.header.league !== ""
                spacing: Theme.spaceTiny

                Sprite {
                    visible: block.header.leagueIcon !== ""
                    size: 26
                    source: block.header.leagueIcon
                }
                BodyText {
                    objectName: "publicLeagueName"
                    Layout.maximumWidth: content.width / 2
                    text: block.header.league
                    color: block.header.leagueColor
                    font { pixelSize: Theme.smallSize; weight: Font.DemiBold }
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
        PlayerText {
            objectName: "publicStatus"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceTiny
            visible: block.header.status !== ""
            playerText: block.header.status
            color: Theme.textSoft
            font.pixelSize: Theme.smallSize
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.1
            maximumLineCount: 5
            elide: Text.ElideRight
        }
    }
}
