pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Referral
import Vantorel.Ui

// The own code to pass on, a field for a friend's code, and the milestones along the bar of friends who joined.
Rectangle {
    id: view
    required property ReferralScreenUI presenter

    color: Theme.ground

    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; leftMargin: Theme.spaceSmall; rightMargin: Theme.spaceLarge }
        height: 64
        spacing: 0

        IconButton {
            id: back
            objectName: "closeReferral"
            floating: false
            iconName: "arrow_back"
            onClicked: view.presenter.Close()

            BackAction { onTriggered: back.clicked() }
        }
        TitleText { Layout.fillWidth: true; text: Terms.tr("Referral/title"); font.pixelSize: Theme.headingSize }
    }
    // While the phone's keyboard is open the page ends above it, and keeps the field in sight.
    DockToKeyboard {
        id: dock
        onLiftChanged: view.presenter.OnKeyboardVisibleChanged(lift > 0)
    }
    Flickable {
        id: list
        objectName: "referralPage"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        anchors.bottomMargin: dock.lift
        contentHeight: column.height + Theme.spaceWide
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onHeightChanged: {
            if (dock.lift > 0)
                contentY = Math.max(contentY, Math.min(field.y + field.height + Theme.space - height, contentHeight - height))
        }

        Behavior on anchors.bottomMargin { NumberAnimation { duration: 500; easing.type: Easing.InOutSine } }

        ColumnLayout {
            id: column
            x: Theme.spaceLarge
            width: list.width - 2 * x
            spacing: Theme.space

            CaptionText {
                Layout.fillWidth: true
                text: Terms.tr("Referral/hint")
                wrapMode: Text.WordWrap
                color: Theme.textSoft
            }
            Card {
                Layout.fillWidth: true
                implicitHeight: own.implicitHeight + 2 * Theme.spaceLarge
                radius: Theme.radius
                border.color: Theme.wash

                ColumnLayout {
                    id: own
                    anchors { fill: parent; margins: Theme.spaceLarge }
                    spacing: Theme.spaceSmall

                    CaptionText { text: Terms.tr("Referral/your_code"); color: Theme.textSoft }
                    CodeText {
                        objectName: "ownReferralCode"
                        Layout.fillWidth: true
                        text: view.presenter.ownerCode
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spaceSmall

                        SecondaryButton {
                            objectName: "copyReferralCode"
                            Layout.fillWidth: true
                            text: Terms.tr("Referral/copy")
                            onClicked: view.presenter.OnCopyButtonClick()
                        }
                        SecondaryButton {
                            objectName: "shareReferralCode"
                            Layout.fillWidth: true
                            text: Terms.tr("Referral/share")
                            onClicked: view.presenter.OnShareButtonClick()
                        }
                    }
                    CaptionText {
                        objectName: "referralCopied"
                        Layout.alignment: Qt.AlignHCenter
                        text: Terms.tr("Referral/copied")
                        color: Theme.lilac
                        opacity: view.presenter.copiedShown ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: 1000; easing.type: Easing.InOutSine } }
                    }
                }
            }
            TitleText { Layout.topMargin: Theme.spaceSmall; text: Terms.tr("Referral/enter_code"); font.pixelSize: Theme.readingSize }
            TextField {
                id: field
                objectName: "referralCodeField"
                Layout.fillWidth: true
                placeholderText: Terms.tr("Referral/code_placeholder")
                font.family: Theme.mono
                text: view.presenter.code
                onTextEdited: view.presenter.code = text
                onAccepted: view.presenter.OnTryAgainClick()
                onActiveFocusChanged: if (activeFocus) view.presenter.OnLongPress()

                // Held down, the field offers what the clipboard holds.
                TapHandler {
                    longPressThreshold: view.presenter.delayLongPress
                    onLongPressed: view.presenter.OnLongPress()
                    onTapped: field.forceActiveFocus()
                }
            }
            SecondaryButton {
                objectName: "pasteReferralCode"
                Layout.fillWidth: true
                visible: view.presenter.pasteShown
                text: Terms.tr("Referral/paste")
                onClicked: view.presenter.PasteFromBuffer()
            }
            PrimaryButton {
                objectName: "redeemReferralCode"
                Layout.fillWidth: true
                text: Terms.tr("Referral/redeem")
                onClicked: view.presenter.OnTryAgainClick()
            }
            TitleText { Layout.topMargin: Theme.spaceSmall; text: Terms.tr("Referral/milestones"); font.pixelSize: Theme.readingSize }
            CaptionText {
                objectName: "referralsCount"
                text: view.presenter.referralsText
                color: Theme.textSoft
            }
            ProgressBar {
                objectName: "referralProgress"
                Layout.fillWidth: true
                Layout.topMargin: Theme.spaceSmall
                value: view.presenter.progress
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceSmall

                Repeater {
                    model: view.presenter.milestones

                    Rectangle {
                        id: milestone
                        required property var modelData

                        Layout.fillWidth: true
                        implicitHeight: 76
                        radius: Theme.radius
                        color: modelData.reached ? Theme.alpha(Theme.lilac, 0.18) : Theme.surface
                        border.color: modelData.reached ? Theme.lilac : Theme.wash

                        Column {
                            anchors.centerIn: parent
                            spacing: Theme.spaceTiny

                            Row {
                                anchors.horizontalCenter: parent.horizontalCenter
                                spacing: 4

                                Sprite {
                                    anchors.verticalCenter: parent.verticalCenter
                                    size: 18
                                    source: "image://content/Interface/diamond"
                                }
                                BodyText { text: milestone.modelData.amount; font.weight: Font.Bold }
                            }
                            Row {
                                anchors.horizontalCenter: parent.horizontalCenter
                                spacing: 2

                                Icon { name: "person"; size: 16; color: Theme.textSoft }
                                CaptionText {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: milestone.modelData.count
                                    color: Theme.textSoft
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
