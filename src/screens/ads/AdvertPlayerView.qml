import QtQuick
import Vantorel.Ads
import Vantorel.Ui

// A trailer over the whole screen: the story's cover, then its scenes, each slowly drawing nearer, under its title.
Item {
    id: view
    required property AdvertPlayer presenter
    readonly property int elapsed: presenter.seconds - presenter.secondsLeft
    readonly property int scene: Math.min(presenter.scenes.length - 1,
                                          Math.floor(elapsed * presenter.scenes.length / Math.max(1, presenter.seconds)))

    visible: presenter.open

    Rectangle {
        anchors.fill: parent
        color: "black"
    }
    InputBlocker {}
    // Only the close control lets the viewer go, as on a phone.
    BackAction {
        active: view.presenter.open
        onTriggered: if (view.presenter.closable) view.presenter.Close()
    }

    Repeater {
        model: view.presenter.scenes

        Picture {
            id: shot
            required property string modelData
            required property int index
            // Qt 6.4 cannot bind the delegate's scope to the view, so it reads the view by its id.
            // qmllint disable unqualified
            readonly property bool current: index === view.scene
            // qmllint enable unqualified

            anchors.fill: parent
            source: modelData
            placeholder: "black"
            opacity: current ? 1 : 0
            scale: current ? 1.12 : 1

            Behavior on opacity {
                NumberAnimation { duration: 900 }
            }
            Behavior on scale {
                enabled: shot.current
                NumberAnimation { duration: 8000; easing.type: Easing.Linear }
            }
        }
    }

    Shade {
        anchors.top: parent.top
        width: parent.width
        height: 140
        fromTop: true
        strength: 0.8
    }
    Shade {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 380
    }
    // Under the end card.
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: view.presenter.finished ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.slow }
        }
    }

    Row {
        x: Theme.margin
        y: Theme.margin + Theme.spaceSmall
        spacing: Theme.spaceSmall

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: adLabel.implicitWidth + 2 * Theme.spaceSmall
            height: 22
            radius: Theme.radiusSmall
            color: Theme.gold

            CaptionText {
                id: adLabel
                anchors.centerIn: parent
                text: Terms.tr("Ads/advert")
                color: Theme.textOnAccent
                font.weight: Font.Bold
            }
        }
        BodyText {
            objectName: "advertReward"
            anchors.verticalCenter: parent.verticalCenter
            text: view.presenter.finished ? Terms.tr("Ads/reward_earned")
                                          : Terms.tr("Ads/reward_in", {SECONDS: view.presenter.secondsLeft})
            font.pixelSize: Theme.smallSize
            font.weight: Font.DemiBold
            style: Text.Outline
            styleColor: Theme.alpha("black", 0.35)
        }
    }

    // The seconds left until the close control appears.
    Rectangle {
        objectName: "advertCountdown"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: Theme.margin
        width: Theme.touchTarget
        height: width
        radius: width / 2
        visible: !view.presenter.closable
        color: Theme.glass
        border.color: Theme.hairline

        BodyText {
            anchors.centerIn: parent
            text: view.presenter.secondsLeft
            font.pixelSize: Theme.smallSize
            font.weight: Font.DemiBold
        }
    }
    IconButton {
        objectName: "closeAdvert"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: Theme.margin
        width: Theme.touchTarget
        height: width
        visible: view.presenter.closable
        iconName: "close"
        onClicked: view.presenter.Close()
    }

    Row {
        id: story
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: progress.top
        anchors.margins: Theme.margin
        anchors.bottomMargin: Theme.spaceWide
        spacing: Theme.spaceLarge
        opacity: view.presenter.finished ? 0 : 1

        Behavior on opacity {
            NumberAnimation { duration: Theme.normal }
        }

        Picture {
            width: 96
            height: 128
            radius: Theme.radiusSmall
            source: view.presenter.cover
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: story.width - 96 - story.spacing
            spacing: Theme.spaceSmall

            CaptionText {
                text: Terms.tr("Ads/now_on")
                color: Theme.lilac
                font.weight: Font.DemiBold
                font.letterSpacing: 1.2
            }
            TitleText {
                objectName: "advertTitle"
                width: parent.width
                text: view.presenter.title
            }
            BodyText {
                width: parent.width
                text: Terms.tr("Ads/tagline")
                color: Theme.textSoft
                font.pixelSize: Theme.smallSize
            }
        }
    }

    // Once the advert has run to its end.
    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spaceHuge
        spacing: Theme.spaceLarge
        opacity: view.presenter.finished ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.slow }
        }

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 180
            height: 240
            radius: Theme.radius
            source: view.presenter.cover
        }
        TitleText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: view.presenter.title
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spaceSmall

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "check_circle"
                color: Theme.success
            }
            BodyText {
                anchors.verticalCenter: parent.verticalCenter
                text: Terms.tr("Ads/reward_earned")
                font.weight: Font.DemiBold
            }
        }
        BodyText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Terms.tr("Ads/close_to_collect")
            color: Theme.textMuted
            font.pixelSize: Theme.smallSize
        }
    }

    ProgressBar {
        id: progress
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        height: 4
        value: view.elapsed / Math.max(1, view.presenter.seconds)
    }
}
