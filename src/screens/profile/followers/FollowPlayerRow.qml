import QtQuick
import QtQuick.Layouts
import Vantorel.Profile
import Vantorel.Shared
import Vantorel.Ui

// A player of the lists: the avatar in its frame, the name, the level and the league, and the follow or following
// button. A tap anywhere else opens the player's profile.
Pressable {
    id: item
    required property FollowPlayerBlock row

    visible: row.shown
    height: row.shown ? implicitHeight : 0
    implicitHeight: 76
    leftPadding: Theme.space
    rightPadding: Theme.space
    pressedScale: 0.98
    onClicked: row.OpenPublicProfile()

    background: Rectangle {
        radius: Theme.radius
        color: item.down ? Theme.surfaceRaised : Theme.surface
        border.color: Theme.wash
    }
    contentItem: RowLayout {
        spacing: Theme.space

        PortraitView {
            portrait: item.row.portrait
            size: 56
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            PlayerText {
                objectName: "playerName"
                Layout.fillWidth: true
                playerText: item.row.name
                font.weight: Font.DemiBold
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceTiny

                CaptionText {
                    objectName: "playerLevel"
                    text: Terms.tr("Auto/level", {0: item.row.level})
                    color: Theme.textMuted
                }
                Sprite {
                    visible: item.row.leagueIcon !== ""
                    size: 16
                    source: visible ? "image://content/" + item.row.leagueIcon : ""
                }
                CaptionText {
                    objectName: "playerLeague"
                    Layout.fillWidth: true
                    visible: item.row.leagueText !== ""
                    text: item.row.leagueText
                    color: item.row.leagueColor
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Item { Layout.fillWidth: true; visible: item.row.leagueText === "" }
            }
        }
        PrimaryButton {
            objectName: "followButton"
            visible: !item.row.isFollowing
            implicitHeight: Theme.touchTarget
            horizontalPadding: Theme.spaceLarge
            textSize: Theme.smallSize
            text: Terms.tr("Followers/follow_back")
            busy: item.row.busy
            onClicked: item.row.Follow()
        }
        SecondaryButton {
            objectName: "followingButton"
            visible: item.row.isFollowing
            implicitHeight: Theme.touchTarget
            horizontalPadding: Theme.space
            textSize: Theme.smallSize
            iconName: "check"
            text: Terms.tr("Followers/following")
            onClicked: item.row.OpenUnfollow()
        }
    }
}
