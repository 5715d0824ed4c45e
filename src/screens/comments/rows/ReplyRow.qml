import QtQuick
import QtQuick.Layouts
import Vantorel.Comments
import Vantorel.Ui

// One reply under its comment: its author, text and age, and the actions to answer it and to manage it.
Item {
    id: row
    required property ReplyView reply

    objectName: "replyRow"
    implicitHeight: content.implicitHeight + 2 * Theme.spaceSmall

    RowLayout {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top }
        anchors { leftMargin: Theme.spaceWide + Theme.space; rightMargin: Theme.space; topMargin: Theme.spaceSmall }
        spacing: Theme.space

        AuthorPortrait {
            objectName: "replyAvatar"
            Layout.alignment: Qt.AlignTop
            author: row.reply.author
            size: 36
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceTiny

            AuthorLine {
                Layout.fillWidth: true
                author: row.reply.author
                level: row.reply.level
                completedNovel: row.reply.completedNovel
                date: row.reply.date
            }
            AuthorText {
                objectName: "replyText"
                Layout.fillWidth: true
                author: row.reply.author
                playerText: row.reply.text
                label.color: Theme.textSoft
                label.lineHeight: 1.1
            }
            // The actions take the whole touch target, reaching into the room around them.
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: -4
                Layout.bottomMargin: -4
                spacing: Theme.spaceSmall

                LabelButton {
                    objectName: "replyButton"
                    Layout.leftMargin: -Theme.space
                    iconName: "reply"
                    text: Terms.tr("Comments/reply")
                    textSize: Theme.smallSize
                    textColor: Theme.textMuted
                    onClicked: row.reply.Reply()
                }
                Item { Layout.fillWidth: true }
                IconButton {
                    objectName: "replyManageButton"
                    floating: false
                    iconName: "more_horiz"
                    iconColor: Theme.textMuted
                    onClicked: row.reply.Manage()
                }
            }
        }
    }
}
