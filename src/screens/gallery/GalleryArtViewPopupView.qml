import QtQuick
import QtQuick.Layouts
import Vantorel.Gallery
import Vantorel.Shared
import Vantorel.Ui

Rectangle {
    id: view
    required property GalleryArtViewPopup presenter
    readonly property color tint: Theme.rarityTint(presenter.rarity)

    color: Theme.ground

    Picture {
        anchors.fill: parent
        source: view.presenter.picture
        placeholder: "transparent"
        opacity: 0.16
    }
    Shade { anchors.fill: parent; strength: 0.9 }
    ColumnLayout {
        anchors { fill: parent; margins: Theme.spaceHuge; topMargin: 72 }
        spacing: Theme.spaceLarge

        Item { Layout.fillHeight: true }
        TitleText {
            objectName: "congratulationView"
            Layout.fillWidth: true
            visible: view.presenter.congratulation
            text: Terms.tr("Gallery/new_memory")
            color: Theme.gold
            horizontalAlignment: Text.AlignHCenter
        }
        Item {
            id: artFrame
            objectName: "artFrame"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Layout.preferredHeight / 1.6
            Layout.preferredHeight: Math.min(580, view.height - (view.presenter.congratulation ? 360 : 310))

            Picture {
                id: art
                anchors.fill: parent
                source: view.presenter.picture
                radius: Theme.radiusLarge
            }
            Spinner { anchors.centerIn: parent; visible: !art.ready }
            Shade {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 150
                radius: Theme.radiusLarge
            }
            Column {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
                spacing: Theme.spaceSmall

                RarityBadge { anchors.horizontalCenter: parent.horizontalCenter; rarity: view.presenter.rarity }
                TitleText {
                    objectName: "artTitle"
                    width: parent.width
                    text: view.presenter.title
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusLarge
                color: "transparent"
                border { color: view.tint; width: 2 }
            }
        }
        BodyText {
            objectName: "artDescription"
            Layout.fillWidth: true
            visible: text !== ""
            text: view.presenter.description
            color: Theme.textSoft
            font { family: Theme.serif; pixelSize: Theme.readingSize; italic: true }
            horizontalAlignment: Text.AlignHCenter
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            spacing: Theme.space
            enabled: art.ready

            SecondaryButton {
                objectName: "fullScreen"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                iconName: "fullscreen"
                text: Terms.tr("Gallery/full_screen")
                onClicked: view.presenter.FullScreen(true)
            }
            PrimaryButton {
                objectName: "shareArt"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                iconName: "share"
                text: Terms.tr("Gallery/share")
                onClicked: view.presenter.ShareButton(artFrame)
            }
        }
    }
    IconButton {
        id: close
        objectName: "closeArt"
        anchors { top: parent.top; right: parent.right; margins: Theme.spaceLarge }
        iconName: "close"
        onClicked: view.presenter.OnClose()

        BackAction { onTriggered: close.clicked() }
    }
    ConfettiShower {
        anchors.fill: parent
        active: view.presenter.confetti && art.ready
    }
    Picture {
        objectName: "fullScreenArt"
        anchors.fill: parent
        visible: opacity > 0
        enabled: view.presenter.fullScreen
        opacity: enabled ? 1 : 0
        source: view.presenter.picture

        Behavior on opacity {
            NumberAnimation { duration: 300 }
        }

        InputBlocker { onClicked: view.presenter.FullScreen(false) }
        IconButton {
            id: shrink
            anchors { top: parent.top; right: parent.right; margins: Theme.spaceLarge }
            iconName: "fullscreen_exit"
            onClicked: view.presenter.FullScreen(false)

            BackAction { onTriggered: shrink.clicked() }
        }
    }
}
