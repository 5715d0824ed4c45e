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
            anchors.centerIn: parent
            spacing: Theme.spaceHuge * 2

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
        }
    }
}
