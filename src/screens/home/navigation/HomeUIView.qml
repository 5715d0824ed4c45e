import QtQuick
import Vantorel.Home
import Vantorel.Ui

Item {
    id: view
    required property HomeUI presenter

    Rectangle {
        objectName: "bottomBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.navigationHeight
        color: Theme.surface

        InputBlocker {}
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.wash
        }
        Row {
            // What the tabs leave of the bar goes evenly between them and at both ends.
            readonly property int tabs: 1 + view.presenter.hasGallery + view.presenter.hasRewardMenu
                                        + view.presenter.hasPlayerProfile
            anchors.centerIn: parent
            spacing: Math.floor(view.width * (1 - 0.235 - 0.191 * (tabs - 1)) / (tabs + 1))

            HomeButton {
                objectName: "homeTab"
                barWidth: view.width
                text: Terms.tr("Home/home")
                iconName: "home"
                active: view.presenter.currentHomeMenu === "Home"
                scrollUpActive: view.presenter.scrollUpActive
                onClicked: view.presenter.OpenHome()
            }
            HomeButton {
                objectName: "galleryTab"
                visible: view.presenter.hasGallery
                barWidth: view.width
                text: Terms.tr("Home/gallery")
                iconName: "collections"
                active: view.presenter.currentHomeMenu === "Gallery"
                marked: view.presenter.galleryRewardReady
                onClicked: view.presenter.OpenGallery()
            }
            HomeButton {
                objectName: "rewardsTab"
                visible: view.presenter.hasRewardMenu
                barWidth: view.width
                text: Terms.tr("Home/rewards")
                iconName: "redeem"
                active: view.presenter.currentHomeMenu === "Rewards"
                marked: view.presenter.rewardReady
                onClicked: view.presenter.OpenRewardMenu()
            }
            HomeButton {
                objectName: "profileTab"
                visible: view.presenter.hasPlayerProfile
                barWidth: view.width
                text: Terms.tr("Home/profile")
                iconName: "person"
                active: view.presenter.currentHomeMenu === "PlayerProfile"
                onClicked: view.presenter.OpenPlayerProfile()
            }
        }
    }
}
