import QtQuick
import QtQuick.Layouts
import Vantorel.Account
import Vantorel.Ui

// A network's line of a sign-in panel: a button that signs in, or, once the account is linked to the network, what
// it is linked to and the way to sign out.
Item {
    id: line
    required property SocialSignInButton presenter

    visible: presenter.shown
    implicitHeight: 60

    Pressable {
        objectName: "signIn" + line.presenter.network
        anchors.fill: parent
        visible: !line.presenter.linked
        pressedScale: 0.98

        background: Rectangle {
            radius: Theme.radius
            color: parent.down ? Theme.surfaceRaised : Theme.surface
            border.color: Theme.hairline
        }
        contentItem: RowLayout {
            spacing: Theme.space

            Sprite { Layout.leftMargin: Theme.space; size: 32; source: line.presenter.icon }
            BodyText {
                Layout.fillWidth: true
                text: line.presenter.text
                // A long one in some languages takes a second line.
                maximumLineCount: 2
                elide: Text.ElideRight
                lineHeight: 0.95
                font.weight: Font.Medium
            }
            Spinner {
                Layout.rightMargin: Theme.space
                visible: line.presenter.busy
                size: Theme.iconSize
            }
            Icon {
                Layout.rightMargin: Theme.space
                visible: !line.presenter.busy
                name: "chevron_right"
                color: Theme.textMuted
            }
        }
        onClicked: line.presenter.SignIn()
    }
    Rectangle {
        anchors.fill: parent
        visible: line.presenter.linked
        radius: Theme.radius
        color: Theme.alpha(Theme.success, 0.08)
        border.color: Theme.alpha(Theme.success, 0.35)

        RowLayout {
            anchors.fill: parent
            spacing: Theme.space

            Sprite { Layout.leftMargin: Theme.space; size: 32; source: line.presenter.icon }
            BodyText {
                objectName: "linkedTo" + line.presenter.network
                Layout.fillWidth: true
                text: line.presenter.text
                // A long one in some languages takes a second line.
                maximumLineCount: 2
                elide: Text.ElideRight
                lineHeight: 0.95
                font.weight: Font.Medium
            }
            LabelButton {
                objectName: "signOut" + line.presenter.network
                Layout.rightMargin: Theme.spaceTiny
                busy: line.presenter.busy
                text: Terms.tr("Account/sign_out")
                textColor: Theme.rose
                textSize: Theme.smallSize
                onClicked: line.presenter.SignOut()
            }
        }
    }
}
