import QtQuick
import Vantorel.Events
import Vantorel.Ui

// A live event's banner in the reward menu: the cover, with the title, the description and the button over its foot.
Card {
    id: banner
    required property EventBannerView presenter

    objectName: "eventBanner_" + presenter.popupAlias
    implicitHeight: Math.max(220, texts.height + 2 * Theme.space + 96)
    radius: Theme.radiusLarge
    clip: true
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.alpha(Theme.violet, 0.5) }
        GradientStop { position: 1; color: Theme.surface }
    }

    Picture {
        anchors.fill: parent
        visible: banner.presenter.bannerImage !== ""
        source: banner.presenter.bannerImage
        radius: banner.radius
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: texts.height + 2 * Theme.space
        radius: banner.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(Theme.ground, 0) }
            GradientStop { position: 0.35; color: Theme.alpha(Theme.ground, 0.82) }
            GradientStop { position: 1; color: Theme.alpha(Theme.ground, 0.94) }
        }
    }
    Column {
        id: texts
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.space }
        spacing: Theme.spaceTiny

        TitleText {
            width: parent.width
            text: banner.presenter.titleText
            font.pixelSize: Theme.headingSize
            wrapMode: Text.WordWrap
        }
        CaptionText {
            width: parent.width
            visible: banner.presenter.bonusShown
            text: banner.presenter.bonusText
            color: Theme.textSoft
            wrapMode: Text.WordWrap
        }
        PrimaryButton {
            objectName: "eventBannerButton_" + banner.presenter.popupAlias
            text: banner.presenter.buttonText
            onClicked: banner.presenter.OnButtonPressed()
        }
    }
}
