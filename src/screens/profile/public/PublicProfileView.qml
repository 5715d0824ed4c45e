pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Achievements
import Vantorel.Profile
import Vantorel.Ui

Rectangle {
    id: view
    required property PublicProfile presenter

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
            objectName: "closePublicProfile"
            floating: false
            iconName: "arrow_back"
            onClicked: view.presenter.Back()

            BackAction { onTriggered: back.clicked() }
        }
        TitleText {
            Layout.fillWidth: true
            text: Terms.tr("Home/profile")
            font.pixelSize: Theme.headingSize
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Spinner {
            objectName: "publicProfileLoading"
            visible: view.presenter.loading && view.presenter.drawn
            size: Theme.iconSize
        }
        IconButton {
            objectName: "publicProfileOptions"
            enabled: view.presenter.drawn
            floating: false
            iconName: "more_vert"
            onClicked: view.presenter.OpenOptions()
        }
    }
    ListStatus {
        objectName: "publicProfileStatus"
        anchors.centerIn: parent
        visible: !view.presenter.drawn
        loading: view.presenter.loading
        failed: !view.presenter.loading
        canRetry: true
        onRetry: view.presenter.Retry()
    }
    Flickable {
        id: scroll
        objectName: "publicProfileScroll"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        anchors { leftMargin: Theme.spaceLarge; rightMargin: Theme.spaceLarge }
        visible: view.presenter.drawn
        contentHeight: column.height + Theme.spaceWide
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            width: scroll.width
            spacing: Theme.spaceLarge

            PublicPlayerBlock {
                Layout.fillWidth: true
                header: view.presenter.header
            }
            LabelButton {
                id: follow
                objectName: "follow"
                Layout.fillWidth: true
                implicitHeight: Theme.buttonHeight
                enabled: !view.presenter.followBusy
                // Disabled only while it waits, which the spinner shows.
                opacity: 1
                busy: view.presenter.followBusy
                iconName: view.presenter.followed ? "person_remove" : "person_add"
                text: view.presenter.followed ? Terms.tr("Auto/unfollow") : Terms.tr("Auto/follow")
                textColor: view.presenter.followed ? Theme.text : Theme.textOnAccent
                onClicked: view.presenter.ToggleFollow()

                background: Rectangle {
                    radius: height / 2
                    opacity: view.presenter.followAlpha
                    gradient: AccentGradient {}
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceSmall

                CounterTile {
                    objectName: "publicFollowers"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    iconName: "group"
                    value: view.presenter.followers
                    caption: Terms.tr("Auto/followers")
                }
                CounterTile {
                    objectName: "publicFollowing"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    iconName: "favorite"
                    value: view.presenter.following
                    caption: Terms.tr("Auto/following")
                }
                CounterTile {
                    objectName: "publicCompletedStories"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    iconName: "auto_stories"
                    value: view.presenter.completedStories
                    caption: Terms.tr("PublicProfile/stories")
                }
            }
            ShowcaseHeading {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spaceSmall
                objectName: "memories"
                caption: Terms.tr("Profile/cards")
                progress: view.presenter.cardsProgress
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.space

                Repeater {
                    model: view.presenter.showcase.cards

                    ShowcaseCard {
                        required property PublicProfileArtView modelData

                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        card: modelData
                    }
                }
            }
            ShowcaseHeading {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spaceSmall
                objectName: "achievements"
                caption: Terms.tr("Achievements/list_title")
                progress: view.presenter.achievementsProgress
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.space

                Repeater {
                    model: view.presenter.showcase.achievements

                    ShowcaseAchievement {
                        required property AchievePreviewButton modelData
                        required property int index

                        objectName: "showcaseAchievement" + index
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        achieve: modelData
                    }
                }
            }
        }
        WheelScroll { list: scroll }
    }
    Sheet {
        objectName: "publicProfileSheet"
        panel: view.presenter.options

        LabelButton {
            objectName: "reportPlayer"
            Layout.fillWidth: true
            iconName: "flag"
            text: Terms.tr("PublicProfile/report")
            textColor: Theme.text
            onClicked: view.presenter.OpenReportDialog()
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.hairline
        }
        LabelButton {
            objectName: "blockPlayer"
            Layout.fillWidth: true
            enabled: !view.presenter.blockBusy
            busy: view.presenter.blockBusy
            iconName: "block"
            text: Terms.tr("PublicProfile/block")
            textColor: Theme.danger
            onClicked: view.presenter.BlockPlayer()
        }
        CaptionText {
            Layout.fillWidth: true
            text: Terms.tr("PublicProfile/block_hint")
            horizontalAlignment: Text.AlignHCenter
        }
    }
    ReportDialog {
        presenter: view.presenter
    }
}
