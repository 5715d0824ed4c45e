import QtQuick
import Vantorel.Ui
import Vantorel.Episode

// The story's like: a round heart over its count, with a smaller dislike beside it. Only a like is marked; the
// player's dislike is not shown.
Row {
    id: actions
    required property LikesUI likes

    spacing: Theme.spaceSmall
    layoutDirection: Qt.RightToLeft

    Column {
        spacing: Theme.spaceTiny

        Pressable {
            id: like
            objectName: "likeStory"
            width: 56
            height: 56
            pressedScale: 0.88
            onClicked: actions.likes.OnClickLike()

            background: Rectangle {
                radius: height / 2
                color: like.down ? Theme.surfaceRaised : Theme.glass
                border.color: actions.likes.liked ? Theme.alpha(Theme.rose, 0.7) : Theme.hairline
                border.width: actions.likes.liked ? 1.5 : 1
            }
            Icon {
                id: heart
                objectName: actions.likes.liked ? "storyLiked" : "storyNotLiked"
                anchors.centerIn: parent
                name: actions.likes.liked ? "favorite" : "favorite_border"
                color: actions.likes.liked ? Theme.rose : Theme.text
                size: 28

                // A heart that has just been given beats once.
                SequentialAnimation on scale {
                    running: actions.likes.liked
                    NumberAnimation { to: 1.3; duration: Theme.fast; easing.type: Easing.OutQuad }
                    NumberAnimation { to: 1; duration: Theme.normal; easing.type: Easing.OutBack }
                }
            }
        }
        BodyText {
            objectName: "likesCount"
            width: like.width
            height: Theme.smallSize + Theme.spaceTiny
            text: actions.likes.countLikes
            font { pixelSize: Theme.smallSize; weight: Font.Bold }
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
            style: Text.Outline
            styleColor: Theme.alpha(Theme.ground, 0.6)
        }
    }
    Pressable {
        id: dislike
        objectName: "dislikeStory"
        // Level with the heart.
        y: (like.height - height) / 2
        width: Theme.touchTarget
        height: Theme.touchTarget
        onClicked: actions.likes.OnClickDislike()

        background: Rectangle {
            radius: height / 2
            color: dislike.down ? Theme.surfaceRaised : Theme.glass
            border.color: Theme.hairline
        }
        Icon {
            anchors.centerIn: parent
            name: "thumb_down"
            color: Theme.textSoft
            size: 19
        }
    }
}
