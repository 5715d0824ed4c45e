pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Comments
import Vantorel.Ui

// What slides up in place of an input for a player who has signed in to no network: why, and a button a network.
Sheet {
    id: sheet
    required property CommentsSignInPanel presenter

    objectName: "commentsSignInSheet"
    panel: presenter
    title: Terms.tr("CommentSection/sign_in_title")
    onDismissed: presenter.ClosePanel()

    BodyText {
        Layout.fillWidth: true
        text: Terms.tr("CommentSection/sign_in_text")
        color: Theme.textSoft
    }
    Repeater {
        model: ["Google", "Facebook"]

        Pressable {
            id: network
            required property string modelData
            objectName: "commentsSignIn" + modelData
            Layout.fillWidth: true
            implicitHeight: 56
            enabled: !sheet.presenter.busy
            pressedScale: 0.98
            onClicked: sheet.presenter.SignIn(modelData)

            background: Rectangle {
                radius: Theme.radius
                color: network.down ? Theme.surfaceRaised : Theme.alpha(Theme.ground, 0.6)
                border.color: Theme.hairline
            }
            contentItem: RowLayout {
                spacing: Theme.space

                Sprite {
                    Layout.leftMargin: Theme.space
                    size: 32
                    source: "image://content/Interface/Social" + network.modelData
                }
                BodyText {
                    Layout.fillWidth: true
                    text: Terms.tr("Account/sign_in_with_network", {NETWORK: network.modelData})
                    elide: Text.ElideRight
                    font.weight: Font.Medium
                }
                Icon {
                    Layout.rightMargin: Theme.space
                    name: "chevron_right"
                    color: Theme.textMuted
                }
            }
        }
    }
    Spinner {
        Layout.alignment: Qt.AlignHCenter
        visible: sheet.presenter.busy
        size: Theme.iconSize
    }
}
