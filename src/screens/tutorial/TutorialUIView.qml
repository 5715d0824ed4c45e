import QtQuick
import QtQuick.Layouts
import Vantorel.Tutorial
import Vantorel.Ui

Item {
    id: view
    required property TutorialUI presenter
    readonly property Item target: presenter.target
    readonly property bool rewards: presenter.reward > 0
    // Where the target is. It stays as it was while the overlay fades out.
    property rect spot
    readonly property bool pointing: spot.width > 0
    readonly property bool cardAbove: spot.y + spot.height / 2 > height / 2

    function follow() {
        if (target)
            spot = target.mapToItem(view, 0, 0, target.width, target.height)
        else if (presenter.visible)
            spot = Qt.rect(0, 0, 0, 0)
    }

    onTargetChanged: if (target) follow()
    Component.onCompleted: follow()

    // The target may still be sliding into its place, and nothing tells when its ancestors move.
    Timer {
        running: view.presenter.visible
        interval: 16
        repeat: true
        onTriggered: view.follow()
    }
    Scrim {}
    ShaderEffectSource {
        objectName: view.target ? view.target.objectName + "_TutorialClone" : ""
        x: view.spot.x
        y: view.spot.y
        width: view.spot.width
        height: view.spot.height
        visible: view.target !== null
        sourceItem: view.target
        textureSize: Qt.size(width * Viewport.pictureScale, height * Viewport.pictureScale)
    }
    Card {
        id: card
        readonly property real wantedY: !view.pointing ? (view.height - height) / 2
            : view.cardAbove ? view.spot.y - height - Theme.spaceWide : view.spot.y + view.spot.height + Theme.spaceWide

        x: Theme.spaceHuge
        y: Math.max(Theme.margin, Math.min(wantedY, view.height - height - Theme.margin))
        width: view.width - 2 * x
        height: column.height + 2 * Theme.spaceWide
        radius: Theme.radiusLarge
        color: Theme.surfaceRaised
        border.width: 0

        Rectangle {
            x: Math.max(card.radius, Math.min(view.spot.x + view.spot.width / 2 - card.x - width / 2,
                                              card.width - card.radius - width))
            y: (view.cardAbove ? card.height : 0) - height / 2
            width: Theme.spaceLarge
            height: width
            visible: view.pointing
            rotation: 45
            antialiasing: true
            color: card.color
        }
        ColumnLayout {
            id: column
            x: Theme.spaceWide
            y: Theme.spaceWide
            width: card.width - 2 * x
            spacing: Theme.space

            TitleText {
                Layout.fillWidth: true
                text: Terms.tr(`Tutorial/${view.presenter.step}_title`)
                color: view.rewards ? Theme.gold : Theme.text
                horizontalAlignment: Text.AlignHCenter
            }
            BodyText {
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.spaceTiny
                text: Terms.tr(`Tutorial/${view.presenter.step}_text`, {COUNT: view.presenter.reward})
                color: Theme.textSoft
                lineHeight: 1.15
                horizontalAlignment: Text.AlignHCenter
            }
            PrimaryButton {
                id: close
                objectName: "closeTutorial"
                Layout.fillWidth: true
                premium: view.rewards
                iconName: view.rewards ? "card_giftcard" : ""
                text: Terms.tr(view.rewards ? "Tutorial/claim" : "Tutorial/got_it")
                onClicked: view.rewards ? view.presenter.ClaimAndClose() : view.presenter.Close()

                BackAction { onTriggered: close.clicked() }
            }
        }
    }
}
