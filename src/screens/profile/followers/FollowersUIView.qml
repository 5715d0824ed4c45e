pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Profile
import Vantorel.Shared
import Vantorel.Ui

// Under the player's own name, the followers on the left page and the followed players on the right, with a tab of
// each that counts them. A sheet asks before an unfollow.
Rectangle {
    id: view
    required property FollowersUI presenter

    color: Theme.ground

    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; leftMargin: Theme.spaceSmall; rightMargin: Theme.spaceLarge }
        height: 64
        spacing: Theme.spaceTiny

        IconButton {
            id: back
            objectName: "closeFollowers"
            floating: false
            iconName: "arrow_back"
            onClicked: view.presenter.Close()

            BackAction { onTriggered: back.clicked() }
        }
        PlayerText {
            objectName: "ownName"
            Layout.fillWidth: true
            playerText: view.presenter.ownName
            font { family: Theme.serif; pixelSize: Theme.headingSize; weight: Font.DemiBold }
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        IconButton {
            objectName: "followersLeaderboard"
            floating: false
            iconName: "leaderboard"
            onClicked: view.presenter.ShowLeaderboards()
        }
        Spinner {
            objectName: "followersLoading"
            visible: view.presenter.loading
            size: Theme.iconSize
        }
    }
    SegmentedTabs {
        id: tabs
        anchors { left: parent.left; right: parent.right; top: bar.bottom; leftMargin: Theme.margin; rightMargin: Theme.margin }
        tabs: [{ name: "followersTab", text: Terms.tr("Auto/followers") + " " + view.presenter.followers.count },
               { name: "followingTab", text: Terms.tr("Auto/following") + " " + view.presenter.following.count }]
        currentIndex: Math.round(view.presenter.pages.position)
        highlightIndex: view.presenter.pages.position
        onChosen: index => view.presenter.ChangeTab(index)
    }
    SwipePages {
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.space }
        swiper: view.presenter.pages
        clip: true

        leftPage: FollowListPage {
            objectName: "followersList"
            anchors.fill: parent
            list: view.presenter.followers
            loading: view.presenter.loading
            emptyText: Terms.tr("Followers/no_followers")
            emptyIcon: "group"
            onRetry: view.presenter.Retry()
        }
        rightPage: FollowListPage {
            objectName: "followingList"
            anchors.fill: parent
            list: view.presenter.following
            loading: view.presenter.loading
            emptyText: Terms.tr("Followers/no_following")
            emptyIcon: "favorite"
            onRetry: view.presenter.Retry()
        }
    }
    Sheet {
        objectName: "unfollowSheet"
        panel: view.presenter.unfollowPanel
        onDismissed: view.presenter.CloseUnfollowPanel()

        PortraitView {
            Layout.alignment: Qt.AlignHCenter
            portrait: view.presenter.unfollowPortrait
            size: 88
        }
        PlayerText {
            objectName: "unfollowTitle"
            Layout.fillWidth: true
            playerText: Terms.tr("Auto/unfollow_player", {0: view.presenter.unfollowName})
            font { family: Theme.serif; pixelSize: Theme.headingSize; weight: Font.DemiBold }
            horizontalAlignment: Text.AlignHCenter
        }
        BodyText {
            Layout.fillWidth: true
            text: Terms.tr("Followers/unfollow_text")
            color: Theme.textMuted
            font.pixelSize: Theme.smallSize
            horizontalAlignment: Text.AlignHCenter
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceSmall
            spacing: Theme.space

            SecondaryButton {
                objectName: "cancelUnfollow"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Terms.tr("Account/cancel")
                onClicked: view.presenter.CloseUnfollowPanel()
            }
            PrimaryButton {
                objectName: "confirmUnfollow"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Terms.tr("Auto/unfollow")
                busy: view.presenter.unfollowing
                onClicked: view.presenter.UnfollowSelectedPlayer()
            }
        }
    }
}
