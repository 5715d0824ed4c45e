pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Account
import Vantorel.Ui

// The sign-in block of a screen. It has no ground of its own, so that it fits the card or page that holds it:
//
//     SocialSignInPanelView { presenter: view.presenter.signInPanel; Layout.fillWidth: true }
ColumnLayout {
    id: panel
    required property SocialSignInPanel presenter

    spacing: Theme.space

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.space

        Emblem {
            implicitWidth: 44
            implicitHeight: 44
            iconName: panel.presenter.linked ? "cloud_done" : "cloud_upload"
            tint: panel.presenter.linked ? Theme.success : Theme.lilac
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            BodyText {
                objectName: "signedText"
                Layout.fillWidth: true
                visible: panel.presenter.linked
                text: Terms.tr("Account/panel_linked")
                font.weight: Font.DemiBold
            }
            BodyText {
                objectName: "notSignedText"
                Layout.fillWidth: true
                visible: !panel.presenter.linked
                text: Terms.tr("Account/panel_not_linked")
                font.weight: Font.DemiBold
            }
            CaptionText {
                Layout.fillWidth: true
                text: panel.presenter.linked ? Terms.tr("Account/panel_linked_detail")
                                             : Terms.tr("Account/panel_not_linked_detail")
            }
        }
    }
    Repeater {
        model: panel.presenter.buttons

        SocialSignInButtonView {
            required property SocialSignInButton modelData
            Layout.fillWidth: true
            presenter: modelData
        }
    }
}
