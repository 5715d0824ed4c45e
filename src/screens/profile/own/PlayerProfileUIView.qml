pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Account
import Vantorel.Achievements
import Vantorel.Profile
import Vantorel.Ui

Rectangle {
    id: view
    required property PlayerProfileUI presenter

    color: Theme.ground

    Connections {
        target: view.presenter
        function onScrolledToTop() { scroll.contentY = 0 }
    }
    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; leftMargin: Theme.spaceSmall; rightMargin: Theme.spaceSmall }
        height: 64
        spacing: 0

        IconButton {
            id: back
            objectName: "closeProfile"
            floating: false
            iconName: "arrow_back"
            onClicked: view.presenter.Close()

            BackAction { onTriggered: back.clicked() }
        }
        TitleText {
            Layout.fillWidth: true
            text: Terms.tr("Home/profile")
            font.pixelSize: Theme.headingSize
        }
        Spinner {
            objectName: "loadingAnim"
            visible: view.presenter.loading
            size: Theme.iconSize
        }
        IconButton {
            objectName: "openSettings"
            floating: false
            iconName: "settings"
            iconColor: Theme.textSoft
            onClicked: view.presenter.OpenSettings()
        }
    }
    Flickable {
        id: scroll
        objectName: "profileScroll"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        anchors { leftMargin: Theme.spaceLarge; rightMargin: Theme.spaceLarge; bottomMargin: Theme.navigationHeight }
        contentHeight: column.height + Theme.spaceWide
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            width: scroll.width
            spacing: Theme.spaceLarge

            PlayerBlock {
                Layout.fillWidth: true
                presenter: view.presenter
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceSmall

                CounterTile {
                    objectName: "followers"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    iconName: "group"
                    value: view.presenter.counters.followers
                    caption: Terms.tr("Auto/followers")
                    opens: true
                    onClicked: view.presenter.OpenFollowersPopup()
                }
                CounterTile {
                    objectName: "following"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    iconName: "favorite"
                    value: view.presenter.counters.following
                    caption: Terms.tr("Auto/following")
                    opens: true
                    onClicked: view.presenter.OpenFollowingPopup()
                }
                CounterTile {
                    objectName: "openedCards"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    iconName: "style"
                    value: view.presenter.counters.openedCards
                    caption: Terms.tr("Profile/cards")
                }
            }
            LeagueBlock {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spaceSmall
                presenter: view.presenter
            }
            Card {
                Layout.fillWidth: true
                implicitHeight: completion.implicitHeight + 2 * Theme.spaceLarge

                ColumnLayout {
                    id: completion
                    anchors { fill: parent; margins: Theme.spaceLarge }
                    spacing: Theme.spaceLarge

                    CompletionRow {
                        objectName: "completedNovels"
                        Layout.fillWidth: true
                        iconName: "auto_stories"
                        caption: Terms.tr("Profile/stories_finished")
                        count: view.presenter.completedNovelsCount
                        progress: view.presenter.completedNovelsProgress
                    }
                    CompletionRow {
                        objectName: "completedEpisodes"
                        Layout.fillWidth: true
                        iconName: "bookmark"
                        caption: Terms.tr("Profile/episodes_finished")
                        count: view.presenter.completedEpisodesCount
                        progress: view.presenter.completedEpisodesProgress
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spaceSmall

                TitleText {
                    Layout.fillWidth: true
                    text: Terms.tr("Profile/achievements")
                    font.pixelSize: Theme.headingSize
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                LabelButton {
                    objectName: "openAchievements"
                    text: Terms.tr("Profile/see_all")
                    textColor: Theme.lilac
                    textSize: Theme.smallSize
                    rightPadding: 0
                    onClicked: view.presenter.OpenAchievementsPopup()
                }
            }
            Grid {
                id: grid
                objectName: "achieves"
                Layout.fillWidth: true
                columns: 3
                spacing: Theme.space
                readonly property int cell: Math.floor((column.width - (columns - 1) * spacing) / columns)

                Repeater {
                    model: view.presenter.achieves

                    AchievementTile {
                        required property AchievePreviewButton modelData

                        width: grid.cell
                        achieve: modelData
                    }
                }
            }
            // The account closes the page, as on a phone's own profile pages.
            Card {
                objectName: "socialPanel"
                Layout.fillWidth: true
                Layout.topMargin: Theme.spaceSmall
                visible: view.presenter.socialPanel.offered
                implicitHeight: signIn.implicitHeight + 2 * Theme.spaceLarge

                SocialSignInPanelView {
                    id: signIn
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spaceLarge }
                    presenter: view.presenter.socialPanel
                }
            }
        }
        WheelScroll { list: scroll }
    }
}
