import QtQuick
import QtQuick.Layouts
import Vantorel.Account
import Vantorel.Leagues
import Vantorel.Ui

// The blocker in front of the weekly board, if one applies: the sign-in with its networks, the level the leagues
// open at with the way there, the first experience of the week, or a friend to find.
Item {
    id: view
    required property LeaderboardsPopup presenter
    readonly property LeaderboardBlockers blockers: presenter.blockers

    BoardBlocker {
        objectName: "signInBlocker"
        visible: view.blockers.shown === LeaderboardBlockers.SignIn
        iconName: "leaderboard"
        title: Terms.tr("Leaderboards/sign_in_title")
        message: Terms.tr("Leaderboards/sign_in_text")

        SocialSignInPanelView {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceTiny
            presenter: view.blockers.signInPanel
        }
    }
    BoardBlocker {
        objectName: "reachLevelBlocker"
        visible: view.blockers.shown === LeaderboardBlockers.ReachLevel
        iconName: "lock_outline"
        title: Terms.tr("Leaderboards/reach_level_title", {LEVEL: view.blockers.minLevel})
        message: Terms.tr("Leaderboards/reach_level_text")

        ProgressBar {
            objectName: "reachLevelProgress"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceTiny
            implicitHeight: 8
            value: view.blockers.levelProgress
        }
        CaptionText {
            objectName: "reachLevelProgressText"
            Layout.fillWidth: true
            text: view.blockers.levelProgressText
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
        }
        PrimaryButton {
            objectName: "continueFromLevel"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceSmall
            text: Terms.tr("Leaderboards/continue_reading")
            onClicked: view.presenter.HideLeaderboards()
        }
    }
    BoardBlocker {
        objectName: "earnXpBlocker"
        visible: view.blockers.shown === LeaderboardBlockers.EarnExperience
        iconName: "auto_stories"
        title: view.blockers.earnXpTitle
        message: Terms.tr("Leaderboards/earn_xp_text")

        PrimaryButton {
            objectName: "continueFromExperience"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceSmall
            text: Terms.tr("Leaderboards/continue_reading")
            onClicked: view.presenter.HideLeaderboards()
        }
    }
    BoardBlocker {
        objectName: "findFriendsBlocker"
        visible: view.blockers.shown === LeaderboardBlockers.FindFriends
        iconName: "group_add"
        title: Terms.tr("Leaderboards/find_friends_title")
        message: Terms.tr("Leaderboards/find_friends_text")

        PrimaryButton {
            objectName: "findFriends"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceSmall
            text: Terms.tr("Leaderboards/find_friends_button")
            onClicked: view.presenter.ShowGlobalFromFriendsPopup()
        }
    }
}
