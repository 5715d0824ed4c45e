import QtQuick
import QtQuick.Layouts
import Vantorel.Debug
import Vantorel.Ui

// The cheat menu: a tall card over the game with its sections one under another, scrolling. Hidden, it leaves only its
// bar at the bottom of the screen, and the game beneath takes taps again.
Item {
    id: view
    required property CheatMenuUI presenter

    Binding {
        target: view.presenter
        property: "hideOffset"
        value: menu.height - bar.height - menu.radius
    }

    Card {
        id: menu
        objectName: "cheatMenu"
        anchors { fill: parent; topMargin: Theme.spaceHuge + Theme.space; leftMargin: Theme.spaceSmall; rightMargin: Theme.spaceSmall }
        // Its lower corners stay below the screen.
        anchors.bottomMargin: -radius
        radius: Theme.radiusLarge
        border.color: Theme.hairline
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.surfaceRaised }
            GradientStop { position: 0.4; color: Theme.surface }
        }
        transform: Translate { y: view.presenter.lowered }

        InputBlocker {}
        BackAction {
            active: view.presenter.contentShown
            onTriggered: view.presenter.OnHideButtonCLicked()
        }
        RowLayout {
            id: bar
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.spaceWide; rightMargin: Theme.spaceSmall }
            height: 60
            spacing: Theme.spaceTiny

            Icon {
                name: "build"
                color: Theme.gold
            }
            TitleText {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spaceSmall
                text: "Cheat menu"
                font.pixelSize: Theme.headingSize
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            IconButton {
                objectName: "showCheatMenu"
                visible: !view.presenter.contentShown
                floating: false
                iconName: "expand_less"
                onClicked: view.presenter.OnShowButtonClicked()
            }
            IconButton {
                objectName: "hideCheatMenu"
                visible: view.presenter.contentShown
                floating: false
                iconName: "expand_more"
                onClicked: view.presenter.OnHideButtonCLicked()
            }
            IconButton {
                objectName: "closeCheatMenu"
                visible: view.presenter.contentShown
                floating: false
                iconName: "close"
                iconColor: Theme.textMuted
                onClicked: view.presenter.Close()
            }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: bar.bottom }
            height: 1
            color: Theme.hairline
        }
        Flickable {
            id: scroll
            objectName: "cheatSections"
            anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; bottomMargin: menu.radius }
            contentHeight: column.height + 2 * Theme.space
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            WheelScroll { list: scroll }
            ColumnLayout {
                id: column
                x: Theme.space
                y: Theme.space
                width: scroll.width - 2 * x
                spacing: Theme.space

                // One line a section, each `Cheat<Name>View { section: view.presenter.<name> }`, in the menu's order:
                // A/B tests, log upload, notifications, timers, insights, local saves, snapshot, recommendations,
                // managed UIs, leaderboard commands, other tools, screen tests.
                CheatAbTestsView { section: view.presenter.abTests }
                CheatLogUploadView { section: view.presenter.logUpload }
                CheatNotificationsView { section: view.presenter.notifications }
                CheatTimersView { section: view.presenter.timers }
                CheatInsightsView { section: view.presenter.insights }
                CheatLocalSavesView { section: view.presenter.localSaves }
                CheatSnapshotView { section: view.presenter.snapshot }
                CheatRecommendationsView { section: view.presenter.recommendations }
                CheatManagedUIsView { section: view.presenter.managedUIs }
                CheatLeaderboardsView { section: view.presenter.leaderboards }
                CheatOtherToolsView { section: view.presenter.otherTools }
                CheatScreenTestsView { section: view.presenter.screenTests }
            }
        }
    }
}
