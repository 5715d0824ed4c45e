import QtQuick
import QtQuick.Layouts
import Vantorel.Gallery
import Vantorel.Ui

// An episode's bonus: how many cards are missing for it, or the button that claims it.
Rectangle {
    id: footer
    required property GalleryEpisodeBlock block

    implicitHeight: 68
    visible: !block.awardIssued
    radius: Theme.radius
    color: Theme.alpha(Theme.gold, block.rewardReady ? 0.14 : 0.05)
    border.color: Theme.alpha(Theme.gold, block.rewardReady ? 0.6 : 0.16)

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.spaceLarge; rightMargin: Theme.space }
        spacing: Theme.space

        Column {
            Layout.fillWidth: true
            spacing: Theme.spaceTiny

            CaptionText { text: Terms.tr("Gallery/episode_bonus"); color: Theme.textSoft }
            Diamonds { text: "+" + footer.block.bonusDiamonds; color: Theme.gold }
        }
        BodyText {
            visible: !footer.block.rewardReady
            text: Terms.tr("Gallery/cards_left", {COUNT: footer.block.artsLeft})
            color: Theme.textSoft
            font.pixelSize: Theme.smallSize
        }
        PrimaryButton {
            objectName: "claim" + footer.block.episodeId
            implicitHeight: Theme.touchTarget
            visible: footer.block.rewardReady
            premium: true
            text: Terms.tr("Gallery/claim")
            onClicked: footer.block.ClaimBonus()
        }
    }
}
