import QtQuick
import Vantorel.Comments
import Vantorel.Shared
import Vantorel.Ui

// A comment author's avatar in its frame, which opens the author's public profile.
Pressable {
    id: button
    required property CommentAuthorPresenter author
    property int size: 44

    implicitWidth: size
    implicitHeight: size
    enabled: author.tappable
    // An author who cannot be opened is only shown, not dimmed as a disabled button is.
    opacity: 1
    onClicked: author.OpenProfile()

    PortraitView {
        anchors.centerIn: parent
        portrait: button.author.portrait
        size: button.size
    }
}
