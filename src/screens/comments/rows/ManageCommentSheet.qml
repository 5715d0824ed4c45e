import QtQuick
import QtQuick.Layouts
import Vantorel.Comments
import Vantorel.Ui

// The sheet that manages a comment or a reply: the player's own can be deleted, another player's reported. While a
// deletion runs its button turns to a spinner.
Sheet {
    id: sheet
    required property ManageCommentView manage

    objectName: "manageCommentSheet"
    panel: manage.panel
    title: Terms.tr(manage.isReply ? "Comments/manage_reply" : "Comments/manage_comment")

    SecondaryButton {
        objectName: "deleteCommentButton"
        Layout.fillWidth: true
        visible: sheet.manage.mine
        iconName: "delete_outline"
        text: Terms.tr("Comments/delete")
        textColor: Theme.danger
        busy: sheet.manage.deleting
        onClicked: sheet.manage.Delete()
    }
    SecondaryButton {
        objectName: "reportCommentButton"
        Layout.fillWidth: true
        visible: !sheet.manage.mine
        iconName: "outlined_flag"
        text: Terms.tr("Comments/report")
        onClicked: sheet.manage.Report()
    }
    LabelButton {
        objectName: "manageCancel"
        Layout.fillWidth: true
        text: Terms.tr("Comments/cancel")
        enabled: !sheet.manage.deleting
        onClicked: sheet.manage.panel.ClosePanel()
    }
}
