import QtQuick
import QtQuick.Layouts
import Vantorel.Comments
import Vantorel.Ui

// The head of a comment or reply: the author's name, which opens the profile, the level, a mark when the author has
// finished the story, and how long ago it was written.
RowLayout {
    id: line
    required property CommentAuthorPresenter author
    property int level
    property bool completedNovel
    property string date

    spacing: Theme.spaceSmall

    AuthorText {
        objectName: "commentAuthor"
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        author: line.author
        playerText: line.author.name
        label.font.pixelSize: Theme.smallSize
        label.font.weight: Font.DemiBold
        label.maximumLineCount: 1
        label.wrapMode: Text.NoWrap
        label.elide: Text.ElideRight
    }
    Rectangle {
        implicitWidth: levelText.implicitWidth + 2 * Theme.spaceSmall
        implicitHeight: 18
        radius: height / 2
        color: Theme.alpha(Theme.gold, 0.16)
        border.color: Theme.alpha(Theme.gold, 0.45)

        BodyText {
            id: levelText
            objectName: "commentLevel"
            anchors.centerIn: parent
            text: Terms.tr("Comments/level", {COUNT: line.level})
            color: Theme.gold
            font { pixelSize: Theme.captionSize - 1; weight: Font.Bold }
            wrapMode: Text.NoWrap
        }
    }
    Icon {
        objectName: "novelCompletedFlag"
        visible: line.completedNovel
        name: "auto_stories"
        size: 16
        color: Theme.gold
    }
    Item { Layout.fillWidth: true }
    CaptionText {
        objectName: "commentDate"
        text: line.date
        wrapMode: Text.NoWrap
    }
}
