import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

Item {
    id: view
    required property SystemDialogs presenter

    // A round icon over its name, as a phone's share sheet lists apps.
    component ShareTarget: Pressable {
        id: target
        property string iconName

        contentItem: Column {
            spacing: Theme.spaceTiny

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 52
                height: 52
                radius: width / 2
                color: target.down ? Theme.wash : Theme.surfaceRaised
                border.color: Theme.hairline

                Icon { anchors.centerIn: parent; name: target.iconName; color: Theme.text }
            }
            CaptionText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: target.text
                color: Theme.textSoft
            }
        }
    }

    Popup {
        objectName: "notificationQuestion"
        open: view.presenter.asking
        iconName: "notifications"
        title: Terms.tr("Device/notifications_question")

        PrimaryButton {
            objectName: "allowNotifications"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceSmall
            text: Terms.tr("Device/allow")
            onClicked: view.presenter.Answer(true)
        }
        LabelButton {
            objectName: "denyNotifications"
            Layout.fillWidth: true
            text: Terms.tr("Device/deny")
            onClicked: view.presenter.Answer(false)
        }
    }

    Sheet {
        id: shareSheet
        objectName: "shareSheet"
        open: view.presenter.sharing
        // Not while it slides up, so that the second tap of the tap that opened it cannot close it.
        onDismissed: if (!shareSheet.panel.rising) view.presenter.CloseShare()

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceSmall

            Icon { name: "share"; size: 18; color: Theme.textSoft }
            CaptionText {
                Layout.fillWidth: true
                text: Terms.tr("Device/share_header")
                color: Theme.textSoft
                font.pixelSize: Theme.smallSize
            }
        }
        // What the app it goes to receives.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: preview.implicitHeight + 2 * Theme.space
            radius: Theme.radius
            color: Theme.surfaceRaised

            ColumnLayout {
                id: preview
                x: Theme.space
                y: Theme.space
                width: parent.width - 2 * x
                spacing: Theme.spaceTiny

                // Not a Picture: the offer is no content, and is read on this thread.
                Image {
                    objectName: "sharePicture"
                    readonly property real aspect: view.presenter.sharePictureAspect
                    readonly property real shownHeight: Math.min(view.height / 4, preview.width / aspect)
                    readonly property string framing: `?frame=${Math.round(width * Viewport.pictureScale)},`
                        + `${Math.round(height * Viewport.pictureScale)},${Theme.radius * Viewport.pictureScale},0.5`

                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: Math.round(shownHeight * aspect)
                    Layout.preferredHeight: Math.round(shownHeight)
                    Layout.bottomMargin: Theme.spaceSmall
                    visible: view.presenter.sharePicture !== ""
                    source: visible && width > 0 && height > 0 ? view.presenter.sharePicture + framing : ""
                    cache: false
                }
                BodyText {
                    objectName: "shareSubject"
                    Layout.fillWidth: true
                    text: view.presenter.shareSubject
                    elide: Text.ElideRight
                    font.weight: Font.DemiBold
                }
                BodyText {
                    objectName: "shareText"
                    Layout.fillWidth: true
                    text: view.presenter.shareText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 4
                    elide: Text.ElideRight
                    color: Theme.textSoft
                    font.pixelSize: Theme.smallSize
                }
            }
        }
        // The places a desktop can hand it to.
        RowLayout {
            Layout.topMargin: Theme.spaceSmall
            spacing: Theme.spaceWide

            ShareTarget {
                objectName: "shareSave"
                visible: view.presenter.sharePicture !== ""
                iconName: "download"
                text: Terms.tr("Device/share_save")
                onClicked: view.presenter.SaveShared()
            }
            ShareTarget {
                objectName: "shareCopy"
                iconName: "content_copy"
                text: Terms.tr("Device/share_copy")
                onClicked: view.presenter.CopyShared()
            }
        }
    }
    Card {
        objectName: "systemNotice"
        x: Theme.spaceWide
        y: parent.height - height - 3 * Theme.spaceHuge
        width: parent.width - 2 * x
        height: notice.height + 2 * Theme.space
        color: Theme.surfaceRaised
        opacity: noticeTime.running ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.normal }
        }

        BodyText {
            id: notice
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.space
            horizontalAlignment: Text.AlignHCenter
        }
        Timer {
            id: noticeTime
            interval: 4000
        }
        Connections {
            target: view.presenter
            function onNoticed(message) {
                notice.text = message
                noticeTime.restart()
            }
        }
    }
}
