import QtQuick
import QtQuick.Layouts
import Vantorel.Start
import Vantorel.Ui

Item {
    id: view
    objectName: "startScreen"
    required property StartUI_Load presenter

    Picture {
        anchors.fill: parent
        source: "image://content/Interface/start"
        placeholder: Theme.ground
        focusY: 1
    }

    Column {
        // Above the moon, which keeps its distance from the bottom when a short window crops the sky.
        y: Math.min(parent.height * 0.29, parent.height - 650) - height / 2
        width: parent.width

        TitleText {
            width: parent.width
            text: "Vantorel"
            font.pixelSize: 62
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
        }
        BodyText {
            width: parent.width
            text: Terms.upper(Terms.tr("Start/motto"))
            color: Theme.gold
            font.pixelSize: Theme.captionSize
            font.letterSpacing: 3
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Column {
        objectName: "loader"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { leftMargin: 2 * Theme.spaceWide; rightMargin: 2 * Theme.spaceWide; bottomMargin: Theme.spaceWide }
        spacing: Theme.space
        opacity: view.presenter.loading ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.fast }
        }

        BodyText {
            objectName: "tip"
            width: parent.width
            text: view.presenter.tip
            color: Theme.textSoft
            font.pixelSize: Theme.smallSize
            horizontalAlignment: Text.AlignHCenter
        }
        ProgressBar {
            objectName: "loaderFill"
            width: parent.width
            value: view.presenter.progress
        }
        CaptionText {
            objectName: "percent"
            width: parent.width
            text: view.presenter.percentText
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Popup {
        objectName: "termsWindow"
        open: view.presenter.termsWindow
        iconName: "auto_stories"
        title: Terms.tr("Start/terms_title")
        message: Terms.tr("Start/terms_text")

        SecondaryButton {
            objectName: "termsOfUse"
            Layout.fillWidth: true
            text: Terms.tr("Start/terms_of_use")
            onClicked: view.presenter.OnTermsOfUseClick()
        }
        SecondaryButton {
            objectName: "privacyPolicy"
            Layout.fillWidth: true
            text: Terms.tr("Start/privacy_policy")
            onClicked: view.presenter.OnTermsPrivacyClick()
        }
        PrimaryButton {
            objectName: "acceptTerms"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceSmall
            text: Terms.tr("Start/accept")
            onClicked: view.presenter.OnTermsConfirmClick()
        }
    }

    Popup {
        objectName: "updateWindow"
        open: view.presenter.updateWindow
        iconName: "system_update"
        title: Terms.tr("Start/update_title")
        message: Terms.tr("Start/update_text")

        PrimaryButton {
            objectName: "updateGame"
            Layout.fillWidth: true
            text: Terms.tr("Start/update")
            onClicked: view.presenter.OnUpdateGameButtonClick()
        }
    }
}
