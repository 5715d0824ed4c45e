import QtQuick
import Vantorel.Comments
import Vantorel.Ui

// The episode screen's way into the comments: a round bubble over the art, with the story's count of comments under
// it, or a small spinner while that is asked.
Column {
    id: action
    required property CommentCount count
    signal clicked

    spacing: Theme.spaceTiny

    IconButton {
        objectName: "openComments"
        width: 56
        height: 56
        iconName: "chat_bubble_outline"
        onClicked: action.clicked()
    }
    Item {
        width: 56
        height: Theme.smallSize + Theme.spaceTiny

        BodyText {
            objectName: "commentsCount"
            anchors.fill: parent
            visible: !action.count.loading
            text: action.count.text
            font { pixelSize: Theme.smallSize; weight: Font.Bold }
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
            // Legible over any art.
            style: Text.Outline
            styleColor: Theme.alpha(Theme.ground, 0.6)
        }
        Spinner {
            objectName: "commentsCountLoading"
            anchors.centerIn: parent
            visible: action.count.loading
            size: Theme.smallSize
        }
    }
}
