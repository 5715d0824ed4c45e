import QtQuick
import QtQuick.Templates as T
import Vantorel.Comments
import Vantorel.Ui

// What a comment's author wrote, or the author's name: a tap on either opens the author's public profile.
T.AbstractButton {
    id: button
    required property CommentAuthorPresenter author
    property alias playerText: label.playerText
    property alias label: label

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    focusPolicy: Qt.NoFocus
    enabled: author.tappable
    onClicked: author.OpenProfile()

    contentItem: PlayerText {
        id: label
        width: button.width
        opacity: button.down ? 0.7 : 1
    }
}
